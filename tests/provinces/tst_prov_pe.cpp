// The Prince Edward Island plug-in: its manager, form T3PE's fields and lines, its calculation
// through the manager's passes, and its page.
#include "PETaxManager.h"
#include "TaxData_PE_Tax.h"

#include "../support/AtlanticChecks.h"
#include "../support/FormChecks.h"
#include "../support/PageChecks.h"
#include "../support/ProvincialChecks.h"

#include "TaxForm_PE_Tax_tab1.h"

#include <QTest>

// Checks Prince Edward Island's trust tax form from its field list to its filed lines, calculation
// and screen page. The slots hold little logic: they pass the province's manager, form and page
// types, with expected amounts, to check templates shared with other provinces. Where a slot has a
// twin ending in _data, Qt Test calls the twin first for its rows and then runs the slot once per
// row. The expected amounts are worked out by hand, so a change of rate or bracket means new
// numbers here.
Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

class TestProvPe : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots. Registering the pointer types lets a
    // recorded signal carry them as arguments.
    void initTestCase()
    {
        qRegisterMetaType<CTaxData_Form *>();
        qRegisterMetaType<CField *>();
    }

    void managerRemembersItsForm_data()
    {
        QTest::addColumn<int>("otherForm");
        QTest::newRow("Newfoundland and Labrador's form") << int(FORM_NL_TAX);
        QTest::newRow("Nova Scotia's form") << int(FORM_NS_TAX);
    }
    void managerRemembersItsForm()
    {
        QFETCH(int, otherForm);
        checkManagerRemembersItsForm<PETaxManager, TaxData_PE_Tax>(ENUMTYPE_FORM(otherForm));
    }

    void managerActsOnlyForPrinceEdwardIsland()
    {
        checkManagerActsOnlyForItsProvince<PETaxManager, TaxData_PE_Tax>(PROV_NL);
    }

    void fieldsFollowTheForm()
    {
        checkProvincialFormFields<TaxData_PE_Tax>(QStringLiteral("pe_tax_fields.txt"), 5);
    }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_PE_Tax>(); }

    void filesItsLinesOnly()
    {
        QCOMPARE(netfileCodesOfAFilledForm<TaxData_PE_Tax>(),
                 (QStringList{"13101", "13102", "13104", "13112", "13114", "13115", "13116", "13118", "13130"}));
    }

    // Donations are filed in whole dollars, tax and credits in cents, and halves round away from
    // zero: -12.50 gives -13. An amount of 0.009 files nothing, while 0.0091 files 0.01. 2.675 is
    // stored slightly below its decimal value, yet must still give 2.68.
    void netfileLines_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("donations 0.40") << "fld_13112" << 0.40 << "";
        QTest::newRow("donations 12.50") << "fld_13112" << 12.50 << "13112=13";
        QTest::newRow("donations -12.50") << "fld_13112" << -12.50 << "13112=-13";
        QTest::newRow("tax 5411.8784") << "fld_13101" << 5411.8784 << "13101=5411.88";
        QTest::newRow("credit 0.009") << "fld_13114" << 0.009 << "";
        QTest::newRow("credit 0.0091") << "fld_13114" << 0.0091 << "13114=0.01";
        QTest::newRow("credit 2.675") << "fld_13114" << 2.675 << "13114=2.68";
    }
    void netfileLines()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        checkNetfileLinesOfOneAmount<TaxData_PE_Tax>(field, amount, expected);
    }

    // Donations of 0.40 file no line 13112, but their credit of 0.04 on line 13114.
    void smallDonationsFileTheirCredit()
    {
        // With income 0.0 there is no tax line, so only the credit is left: 0.40 * 9.5% = 0.038,
        // filed as 0.04.
        AtlanticReturn<PETaxManager, TaxData_PE_Tax> pe(true, 0.0, 0.40);
        pe.calculate();
        QCOMPARE(formNetfileLines(*pe.form), QStringLiteral("13114=0.04"));
    }

    void step1_data()
    {
        addStep1Columns();
        QTest::newRow("GRE at the first threshold") << true << 33328.0 << 1 << 33328.0 << 3166.16 << 3166.16 << 3166.16;
        QTest::newRow("GRE a cent above") << true << 33328.01 << 2 << 0.01 << 0.0 << 3166.16 << 3166.161347;
        QTest::newRow("GRE 50000") << true << 50000.0 << 2 << 16672.0 << 2245.72 << 5411.88 << 5411.8784;
        QTest::newRow("GRE at the second threshold") << true << 64656.0 << 2 << 31328.0 << 4219.88 << 7386.04 << 7386.0416;
        QTest::newRow("GRE 120000") << true << 120000.0 << 4 << 15000.0 << 2643.0 << 16726.15 << 16726.15;
        QTest::newRow("GRE 200000") << true << 200000.0 << 5 << 60000.0 << 11400.0 << 31650.15 << 31650.15;
        QTest::newRow("GRE, a loss") << true << -500.0 << 1 << -500.0 << -47.50 << -47.50 << -47.50;
        QTest::newRow("other trust 100000") << false << 100000.0 << 0 << 0.0 << 0.0 << 0.0 << 19000.0;
    }
    void step1() { checkStep1Row(&TaxData_PE_Tax::fld_13101); }

    void donationsCredit_data()
    {
        addDonationsCreditColumns();
        QTest::newRow("150") << 150.0 << 14.25 << 0.0 << 0.0 << 14.25;
        // The first 200 earns 9.5%, or 19.00, and the remaining 1000 earns 19%, or 190.00.
        QTest::newRow("1200") << 1200.0 << 19.00 << 1000.0 << 190.00 << 209.00;
        QTest::newRow("exactly 200") << 200.0 << 19.00 << 0.0 << 0.0 << 19.00;
    }
    void donationsCredit() { checkDonationsCreditRow<PETaxManager, TaxData_PE_Tax>(); }

    void taxThroughTheManager_data()
    {
        addTaxThroughTheManagerColumns();
        // The two results are 13253.144 less all credits of 602.30, and 13253.144 less the
        // donations credit of 171.00 alone, each rounded to cents.
        QTest::newRow("GRE") << true << 13253.144 << 12650.84 << 13082.14;
        QTest::newRow("other trust") << false << 19000.0 << 18397.70 << 18829.00;
    }
    void taxThroughTheManager()
    {
        checkTaxThroughTheManagerRow<PETaxManager, TaxData_PE_Tax>(171.00, 381.30, 50.00, 602.30);
    }

    void minimumTaxLines()
    {
        checkMinimumTaxLines<PETaxManager, TaxData_PE_Tax>(&TaxData_Sch12::fld_pe_amt, 575.0);
    }

    void page()
    {
        checkAtlanticPage<TaxData_PE_Tax, TaxForm_PE_Tax_tab1>(
            QStringLiteral("39 read-only; editable fld_13112 fld_13101 fld_13104 fld_13102 fld_13130 fld_13160; "
                           "disabled fld_SubTotalCredit_1"),
            {"13112", "13114=", "13101", "13104+", "13118+", "13115+", "13116+", "13102+", "13105=", "13130-",
             "13160="},
            2, 134);
    }

    void onlyTheRecoveryTaxIsTyped() { checkOnlyTheRecoveryTaxIsTyped<PETaxManager, TaxData_PE_Tax>(); }
};

QTEST_MAIN(TestProvPe)
#include "tst_prov_pe.moc"
