// The Newfoundland and Labrador plug-in: its manager, form T3NL's fields and lines, its
// calculation through the manager's passes, and its page.
#include "NLTaxManager.h"
#include "TaxData_NL_Tax.h"

#include "../support/AtlanticChecks.h"
#include "../support/FormChecks.h"
#include "../support/PageChecks.h"
#include "../support/ProvincialChecks.h"

#include "TaxForm_NL_Tax_tab1.h"

#include <QTest>

// These tests check the Newfoundland and Labrador form almost wholly through shared templates: a
// slot names the manager and form types, hands over the province's own numbers, and the template
// builds the return, runs it and compares. What is particular to the province therefore sits in
// the data rows and arguments, and a change of rates or brackets is made there. Only
// dividendCredits() sets up a return and reads its fields directly.
Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

class TestProvNl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<CTaxData_Form *>();
        qRegisterMetaType<CField *>();
    }

    void managerRemembersItsForm_data()
    {
        // The column holds a plain int, which Qt Test can store without a meta-type declaration
        // for the enum; the test casts it back before use.
        QTest::addColumn<int>("otherForm");
        QTest::newRow("Nova Scotia's form") << int(FORM_NS_TAX);
        QTest::newRow("Prince Edward Island's form") << int(FORM_PE_TAX);
    }
    void managerRemembersItsForm()
    {
        QFETCH(int, otherForm);
        checkManagerRemembersItsForm<NLTaxManager, TaxData_NL_Tax>(ENUMTYPE_FORM(otherForm));
    }

    void managerActsOnlyForNewfoundlandAndLabrador()
    {
        checkManagerActsOnlyForItsProvince<NLTaxManager, TaxData_NL_Tax>(PROV_PE);
    }

    void fieldsFollowTheForm()
    {
        // The 8 matches the number of tax brackets; the 2,000,000 row of step1_data() reaches the
        // last one.
        checkProvincialFormFields<TaxData_NL_Tax>(QStringLiteral("nl_tax_fields.txt"), 8);
    }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_NL_Tax>(); }

    void filesItsLinesOnly()
    {
        QCOMPARE(netfileCodesOfAFilledForm<TaxData_NL_Tax>(),
                 (QStringList{"13002", "13011", "13012", "13013", "13014", "13015", "13016", "13018", "13060"}));
    }

    void netfileLines_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        // Donations are filed in whole dollars, so 0.4 rounds to nothing and leaves no line, while
        // 0.5 becomes 1. The tax and credit lines keep cents and are left out below 0.01.
        QTest::newRow("donations 0.4") << "fld_13012" << 0.4 << "";
        QTest::newRow("donations 0.5") << "fld_13012" << 0.5 << "13012=1";
        QTest::newRow("donations 1234.5") << "fld_13012" << 1234.5 << "13012=1235";
        QTest::newRow("tax 48291.718") << "fld_13011" << 48291.718 << "13011=48291.72";
        QTest::newRow("credit 12.5") << "fld_13014" << 12.5 << "13014=12.50";
        QTest::newRow("credit 0.009") << "fld_13014" << 0.009 << "";
        QTest::newRow("credit 0.01") << "fld_13014" << 0.01 << "13014=0.01";
    }
    void netfileLines()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        checkNetfileLinesOfOneAmount<TaxData_NL_Tax>(field, amount, expected);
    }

    void step1_data()
    {
        addStep1Columns();
        // The tax on the 5,808 above 44,192 is 842.16 at 14.5%. It is added to the lower bracket's
        // tax already rounded to cents, 3,844.70, which gives 4,686.86 and not 4,686.864.
        QTest::newRow("GRE 50000") << true << 50000.0 << 2 << 5808.0 << 842.16 << 4686.86 << 4686.86;
        QTest::newRow("GRE 300000") << true << 300000.0 << 6 << 17786.0 << 3699.49 << 48291.72 << 48291.718;
        QTest::newRow("GRE 2000000") << true << 2000000.0 << 8 << 871142.0 << 189908.96 << 413425.29 << 413425.286;
        // An income equal to the top threshold still belongs to column 7; column 8 needs more than
        // 1,128,858.
        QTest::newRow("GRE at the top threshold")
            << true << 1128858.0 << 7 << 564429.0 << 120223.38 << 223516.33 << 223516.327;
        QTest::newRow("GRE at the first threshold") << true << 44192.0 << 1 << 44192.0 << 3844.70 << 3844.70 << 3844.704;
        QTest::newRow("GRE a cent above") << true << 44192.01 << 2 << 0.01 << 0.0 << 3844.70 << 3844.70145;
        // The flat rate applies from the first dollar: 50,000 x 21.8% = 10,900, with the chart
        // left at zero.
        QTest::newRow("other trust 50000") << false << 50000.0 << 0 << 0.0 << 0.0 << 0.0 << 10900.0;
    }
    void step1() { checkStep1Row(&TaxData_NL_Tax::fld_13011); }

    void donationsCredit_data()
    {
        addDonationsCreditColumns();
        // 200 x 8.7% = 17.40 and 800 x 21.8% = 174.40, together 191.80. Below 200 the whole
        // donation takes the lower rate, so 150 gives 13.05.
        QTest::newRow("1000") << 1000.0 << 17.40 << 800.0 << 174.40 << 191.80;
        QTest::newRow("150") << 150.0 << 13.05 << 0.0 << 0.0 << 13.05;
        QTest::newRow("exactly 200") << 200.0 << 17.40 << 0.0 << 0.0 << 17.40;
        QTest::newRow("none") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    }
    void donationsCredit() { checkDonationsCreditRow<NLTaxManager, TaxData_NL_Tax>(); }

    // Gross-ups of 1,000 on lines 24 and 31 of Schedule 8.
    void dividendCredits()
    {
        AtlanticReturn<NLTaxManager, TaxData_NL_Tax> nl(false, 100000.0);
        nl.sch8.fld_EgblDivGrossedup.m_value = 1000.0;
        nl.sch8.fld_NonEgblDivGrossedup.m_value = 1000.0;
        nl.calculate();
        QCOMPARE(nl.form->fld_13018.m_value, 228.80);
        QCOMPARE(nl.form->fld_13015.m_value, 245.33);
    }

    void taxThroughTheManager_data()
    {
        addTaxThroughTheManagerColumns();
        // Line by line, 12,087.894 less credits of 543.27 gives 11,544.62 after rounding. The last
        // amount adds the dividend credits back: 11,544.62 + 228.80 + 122.67 = 11,896.09.
        QTest::newRow("GRE") << true << 12087.894 << 11544.62 << 11896.09;
        QTest::newRow("other trust") << false << 21800.0 << 21256.73 << 21608.20;
    }
    void taxThroughTheManager()
    {
        // The first three amounts are the donations credit and the two dividend credits, and the
        // fourth is their sum: 191.80 + 228.80 + 122.67 = 543.27.
        checkTaxThroughTheManagerRow<NLTaxManager, TaxData_NL_Tax>(191.80, 228.80, 122.67, 543.27);
    }

    void minimumTaxLines()
    {
        // The member pointer picks this province's amount on Schedule 12, so the shared check can
        // fill it without knowing the province.
        checkMinimumTaxLines<NLTaxManager, TaxData_NL_Tax>(&TaxData_Sch12::fld_nl_amt, 600.0);
    }

    void page()
    {
        checkAtlanticPage<TaxData_NL_Tax, TaxForm_NL_Tax_tab1>(
            QStringLiteral("52 read-only; editable fld_13012 fld_13011 fld_13013 fld_13002 fld_13060; "
                           "disabled fld_SubTotalCredit_1"),
            {"13012", "13014=", "13011", "13013+", "13018+", "13015+", "13016+", "13002+", "13005=", "13060-",
             "13090="},
            1, 165);
    }

    void onlyTheRecoveryTaxIsTyped() { checkOnlyTheRecoveryTaxIsTyped<NLTaxManager, TaxData_NL_Tax>(); }
};

QTEST_MAIN(TestProvNl)
#include "tst_prov_nl.moc"
