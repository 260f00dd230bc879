// The Nunavut plug-in: its manager, form T3NU's fields and lines, its calculation through the
// manager's passes, and its page.
#include "NUTaxManager.h"
#include "TaxData_NU_Tax.h"

#include "../support/AtlanticChecks.h"
#include "../support/FormChecks.h"
#include "../support/PageChecks.h"
#include "../support/ProvincialChecks.h"

#include "TaxForm_NU_Tax_tab1.h"

#include <QTest>

// Checks the Nunavut calculation, filing and page by handing NUTaxManager, TaxData_NU_Tax and the
// territory's expected amounts to shared check templates. Data-driven slots read their rows from
// the slot of the same name ending in _data, and the other slots are single calls. The amounts are
// linked: the donations credit of 100.00 for donations of 1,000 is also the first credit in the
// tax through the manager, so a changed rate has to be carried through both.
Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

class TestProvNu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once before the first test, so that signals carrying these pointer types can be
        // recorded or queued.
        qRegisterMetaType<CTaxData_Form *>();
        qRegisterMetaType<CField *>();
    }

    void managerRemembersItsForm()
    {
        checkManagerRemembersItsForm<NUTaxManager, TaxData_NU_Tax>(FORM_NT_TAX);
    }

    // A Nunavut form in a Northwest Territories return adds nothing and is named before the filing.
    void managerActsOnlyForNunavut() { checkManagerActsOnlyForItsProvince<NUTaxManager, TaxData_NU_Tax>(PROV_NT); }

    void fieldsFollowTheForm() { checkProvincialFormFields<TaxData_NU_Tax>(QStringLiteral("nu_tax_fields.txt"), 4); }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_NU_Tax>(); }

    void filesItsLinesOnly()
    {
        // The nine filed lines in order of their codes. The totals 13705 and 13760 stay out even
        // when they hold an amount.
        QCOMPARE(netfileCodesOfAFilledForm<TaxData_NU_Tax>(),
                 (QStringList{"13701", "13702", "13704", "13712", "13714", "13715", "13716", "13718", "13730"}));
    }

    void netfileLines_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        // Whole dollars for donations, two decimals for the rest. The empty text stands for no
        // line at all, which is also what a credit of 0.009 gives.
        QTest::newRow("donations 0.4") << "fld_13712" << 0.4 << "";
        QTest::newRow("donations 1234.5") << "fld_13712" << 1234.5 << "13712=1235";
        QTest::newRow("tax 3065.876") << "fld_13701" << 3065.876 << "13701=3065.88";
        QTest::newRow("recovery tax 250") << "fld_13704" << 250.0 << "13704=250.00";
        QTest::newRow("credit 0.009") << "fld_13718" << 0.009 << "";
        QTest::newRow("foreign tax credit 12.5") << "fld_13730" << 12.5 << "13730=12.50";
        QTest::newRow("line 23 never") << "fld_13705" << 50.0 << "";
        QTest::newRow("line 25 never") << "fld_13760" << 50.0 << "";
        QTest::newRow("carryover 11130 never") << "fld_11130" << 50.0 << "";
    }
    void netfileLines()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        checkNetfileLinesOfOneAmount<TaxData_NU_Tax>(field, amount, expected);
    }

    void step1_data()
    {
        addStep1Columns();
        // 54,707 at 4% is exactly 2,188.28, so at this threshold the chart and the unrounded tax
        // agree.
        QTest::newRow("GRE at the first threshold")
            << true << 54707.0 << 1 << 54707.0 << 2188.28 << 2188.28 << 2188.28;
        QTest::newRow("GRE a cent above") << true << 54707.01 << 2 << 0.01 << 0.0 << 2188.28 << 2188.2807;
        // 177,881 still belongs to the third column: 68,468 above 109,413 at 9% is 6,162.12, and
        // 6,017.70 for the income below makes 12,179.82.
        QTest::newRow("GRE at the third threshold")
            << true << 177881.0 << 3 << 68468.0 << 6162.12 << 12179.82 << 12179.82;
        // 22,119 at 11.5% is 2,543.685. The chart rounds it to 2,543.69 and so shows 14,723.51,
        // while fld_13701 keeps 14,723.505.
        QTest::newRow("GRE 200000") << true << 200000.0 << 4 << 22119.0 << 2543.69 << 14723.51 << 14723.505;
        QTest::newRow("other trust 100000") << false << 100000.0 << 0 << 0.0 << 0.0 << 0.0 << 11500.0;
    }
    void step1() { checkStep1Row(&TaxData_NU_Tax::fld_13701); }

    void donationsCredit_data()
    {
        addDonationsCreditColumns();
        // Up to $200 earn 4% and the rest 11.5%: 1,000 gives 8.00 plus 92.00 on 800, together
        // 100.00.
        QTest::newRow("150") << 150.0 << 6.00 << 0.0 << 0.0 << 6.00;
        QTest::newRow("exactly 200") << 200.0 << 8.00 << 0.0 << 0.0 << 8.00;
        QTest::newRow("1000") << 1000.0 << 8.00 << 800.0 << 92.00 << 100.00;
    }
    void donationsCredit() { checkDonationsCreditRow<NUTaxManager, TaxData_NU_Tax>(); }

    // Donations of 1000, gross-ups of 1000 and 500 on 100,000 of taxable income.
    void taxThroughTheManager_data()
    {
        addTaxThroughTheManagerColumns();
        // 2,188.28 and 7% of the 45,293 above 54,707.
        QTest::newRow("GRE") << true << 5358.79 << 4958.74 << 5258.79;
        // The flat 11.5% of 100,000 less all credits of 400.05 is 11,099.95; less the donations
        // credit of 100.00 alone it is 11,400.
        QTest::newRow("other trust") << false << 11500.0 << 11099.95 << 11400.0;
    }
    void taxThroughTheManager()
    {
        // The donations credit, the credits for the two gross-ups and their sum, 400.05, the same
        // for both kinds of trust.
        checkTaxThroughTheManagerRow<NUTaxManager, TaxData_NU_Tax>(100.00, 200.00, 100.05, 400.05);
    }

    void minimumTaxLines() { checkMinimumTaxLines<NUTaxManager, TaxData_NU_Tax>(&TaxData_Sch12::fld_nu_amt, 450.0); }

    void page()
    {
        // The five boxes named as editable are open before any calculation has run; the disabled
        // one is not among the 36 read-only boxes.
        checkAtlanticPage<TaxData_NU_Tax, TaxForm_NU_Tax_tab1>(
            QStringLiteral("36 read-only; editable fld_13712 fld_13701 fld_13704 fld_13702 fld_13730; "
                           "disabled fld_SubTotalCredit_1"),
            {"13712", "13714=", "13701", "13704+", "13718+", "13715+", "13716+", "13702+", "13705=", "13730-"},
            kEachRateOwnDecimals, 125);
        checkAtlanticRatesShown<TaxData_NU_Tax>();
    }

    void onlyTheRecoveryTaxIsTyped() { checkOnlyTheRecoveryTaxIsTyped<NUTaxManager, TaxData_NU_Tax>(); }
};

// QTEST_MAIN also supplies the QApplication that the page slots need for their widgets, given a
// build with Qt Widgets.
QTEST_MAIN(TestProvNu)
#include "tst_prov_nu.moc"
