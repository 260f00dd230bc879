// The Northwest Territories plug-in: its manager, form T3NT's fields and lines, its calculation through the
// manager's passes, and its page.
#include "NTTaxManager.h"
#include "TaxData_NT_Tax.h"

#include "../support/AtlanticChecks.h"
#include "../support/FormChecks.h"
#include "../support/PageChecks.h"
#include "../support/ProvincialChecks.h"

#include "TaxForm_NT_Tax_tab1.h"

#include <QTest>

// Checks the Northwest Territories calculation, filing and page by handing NTTaxManager,
// TaxData_NT_Tax and the territory's expected amounts to shared check templates. The slots here
// hold hardly any logic, so a failure is traced through the support helpers. The data-driven slots
// get their rows from the slot of the same name ending in _data. A change of rates or brackets
// shows up in Step 1, in the donations credit and in the tax through the manager, so those rows
// change together.
Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

class TestProvNt : public QObject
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
        checkManagerRemembersItsForm<NTTaxManager, TaxData_NT_Tax>(FORM_NU_TAX);
    }

    // A Northwest Territories form in a Ntnavut return adds nothing and is named before the filing.
    void managerActsOnlyForTheNorthwestTerritories() { checkManagerActsOnlyForItsProvince<NTTaxManager, TaxData_NT_Tax>(PROV_NU); }

    void fieldsFollowTheForm() { checkProvincialFormFields<TaxData_NT_Tax>(QStringLiteral("nt_tax_fields.txt"), 4); }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_NT_Tax>(); }

    void filesItsLinesOnly()
    {
        // Nine lines are filed. The totals 14705 and 14760 are not among them, although the form
        // is filled completely.
        QCOMPARE(netfileCodesOfAFilledForm<TaxData_NT_Tax>(),
                 (QStringList{"14701", "14702", "14704", "14712", "14714", "14715", "14716", "14718", "14730"}));
    }

    void netfileLines_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        // Donations are filed in whole dollars, so 0.4 vanishes and 1234.5 becomes 1235; the other
        // amounts keep two decimals, and a credit of 0.009 files nothing.
        QTest::newRow("donations 0.4") << "fld_14712" << 0.4 << "";
        QTest::newRow("donations 1234.5") << "fld_14712" << 1234.5 << "14712=1235";
        QTest::newRow("tax 3065.876") << "fld_14701" << 3065.876 << "14701=3065.88";
        QTest::newRow("recovery tax 250") << "fld_14704" << 250.0 << "14704=250.00";
        QTest::newRow("credit 0.009") << "fld_14718" << 0.009 << "";
        QTest::newRow("foreign tax credit 12.5") << "fld_14730" << 12.5 << "14730=12.50";
        QTest::newRow("line 23 never") << "fld_14705" << 50.0 << "";
        QTest::newRow("line 25 never") << "fld_14760" << 50.0 << "";
        QTest::newRow("carryover 11130 never") << "fld_11130" << 50.0 << "";
    }
    void netfileLines()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        checkNetfileLinesOfOneAmount<TaxData_NT_Tax>(field, amount, expected);
    }

    void step1_data()
    {
        addStep1Columns();
        QTest::newRow("GRE at the first threshold")
            << true << 51964.0 << 1 << 51964.0 << 3065.88 << 3065.88 << 3065.876;
        // The second column starts from the printed 3,065.88, so one cent at 8.6% gives
        // 3,065.88086. The chart's own amount for that cent rounds to 0.00.
        QTest::newRow("GRE a cent above") << true << 51964.01 << 2 << 0.01 << 0.0 << 3065.88 << 3065.88086;
        // Line 8 is lines 6 and 7 as the chart prints them, 7,934.51 and 7,534.95: a cent below the
        // next column's base tax, 15,469.466 summed exactly.
        QTest::newRow("GRE at the third threshold")
            << true << 168967.0 << 3 << 65037.0 << 7934.51 << 15469.46 << 15469.464;
        QTest::newRow("GRE 200000") << true << 200000.0 << 4 << 31033.0 << 4360.14 << 19829.61 << 19829.6065;
        QTest::newRow("other trust 100000") << false << 100000.0 << 0 << 0.0 << 0.0 << 0.0 << 14050.0;
    }
    void step1() { checkStep1Row(&TaxData_NT_Tax::fld_14701); }

    void donationsCredit_data()
    {
        addDonationsCreditColumns();
        // Up to $200 earn 5.9% and the rest 14.05%: 1,000 gives 11.80 plus 112.40 on 800, together
        // 124.20.
        QTest::newRow("150") << 150.0 << 8.85 << 0.0 << 0.0 << 8.85;
        QTest::newRow("exactly 200") << 200.0 << 11.80 << 0.0 << 0.0 << 11.80;
        QTest::newRow("1000") << 1000.0 << 11.80 << 800.0 << 112.40 << 124.20;
    }
    void donationsCredit() { checkDonationsCreditRow<NTTaxManager, TaxData_NT_Tax>(); }

    // Donations of 1000, gross-ups of 1000 and 500 on 100,000 of taxable income.
    void taxThroughTheManager_data()
    {
        addTaxThroughTheManagerColumns();
        // 3,065.88 and 8.6% of the 48,036 above 51,964.
        QTest::newRow("GRE") << true << 7196.976 << 6425.15 << 7072.78;
        // The flat 14.05% of 100,000 less all credits of 771.83 is 13,278.17; less the donations
        // credit of 124.20 alone it is 13,925.80.
        QTest::newRow("other trust") << false << 14050.0 << 13278.17 << 13925.80;
    }
    void taxThroughTheManager()
    {
        // The donations credit, the credits for the two gross-ups and their sum, 771.83, which
        // hold for both kinds of trust.
        checkTaxThroughTheManagerRow<NTTaxManager, TaxData_NT_Tax>(124.20, 417.63, 230.00, 771.83);
    }

    void minimumTaxLines() { checkMinimumTaxLines<NTTaxManager, TaxData_NT_Tax>(&TaxData_Sch12::fld_nt_amt, 450.0); }

    void page()
    {
        // Before any calculation five boxes are open to typing; the disabled one is a separate box
        // and not one of the 36 read-only ones.
        checkAtlanticPage<TaxData_NT_Tax, TaxForm_NT_Tax_tab1>(
            QStringLiteral("36 read-only; editable fld_14712 fld_14701 fld_14704 fld_14702 fld_14730; "
                           "disabled fld_SubTotalCredit_1"),
            {"14712", "14714=", "14701", "14704+", "14718+", "14715+", "14716+", "14702+", "14705=", "14730-"},
            kEachRateOwnDecimals, 125);
        checkAtlanticRatesShown<TaxData_NT_Tax>();
    }

    void onlyTheRecoveryTaxIsTyped() { checkOnlyTheRecoveryTaxIsTyped<NTTaxManager, TaxData_NT_Tax>(); }
};

// QTEST_MAIN also supplies the QApplication that the page slots need for their widgets, given a
// build with Qt Widgets.
QTEST_MAIN(TestProvNt)
#include "tst_prov_nt.moc"
