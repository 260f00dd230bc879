#include "../support/TrustReturnData.h"
#include "calc/RecalcSteps.h"
#include "core/IndividualTaxData.h"
#include "plugins/CProvPluginLoader.h"

#include "notes/TaxData_TaxNote.h"
#include "provincial/StruT3FedDataCluster.h"
#include "sch1/TaxData_Sch1.h"
#include "sch10/TaxData_Sch10.h"
#include "sch8/TaxData_Sch8.h"
#include "sch9/TaxData_Sch9.h"
#include "t3ret/SlipTotals.h"
#include "t183/TaxData_T183Trust.h"
#include "t3ret/TaxData_T3Ret.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

void makeTrustReturn(IndividualTaxData &document)
{
    QCOMPARE(document.InitNewReturn(calendarYearTrust(QStringLiteral("Birch Estate"), PROV_MB, QStringLiteral("T11112222"))), 0);
}

} // namespace

class TestRecalc : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_noPlugins;
    CProvPluginLoader m_loader{m_noPlugins.path()};

private slots:
    void linesFedByOtherFormsAreZeroWithoutThem()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        // What the user enters.
        t3.fld_other_1.m_value = 1500.25;
        t3.fld_pension_inc.m_value = 200.0;
        t3.fld_instalment.m_value = 300.0;
        t3.fld_tax_deducted.m_value = 40.0;
        // Lines the recalculation owns, with stale values from elsewhere.
        for (CFloatField *owned :
             {&t3.fld_other_3, &t3.fld_ref_inv_credit, &t3.fld_taxable_capgain, &t3.fld_deemed_disp,
              &t3.fld_total_rental, &t3.fld_net_rental, &t3.fld_total_farm, &t3.fld_net_farm, &t3.fld_total_busi,
              &t3.fld_net_busi, &t3.fld_total_div, &t3.fld_noneligible_div, &t3.fld_foreign_inv, &t3.fld_other_inv,
              &t3.fld_charges, &t3.fld_gross_div, &t3.fld_line471, &t3.fld_ref_qc_abatement, &t3.fld_prov_tax,
              &t3.fld_fuel_charge, &t3.fld_capgain_refund, &t3.fld_80, &t3.fld_881})
            owned->m_value = 77.0;
        t3.fld_other_spec_3.m_value = "stale";
        t3.fld_fed_tax.m_value = 77.0;

        QCOMPARE(document.CalculateAll(), 0);

        for (CFloatField *owned :
             {&t3.fld_other_3, &t3.fld_ref_inv_credit, &t3.fld_taxable_capgain, &t3.fld_deemed_disp,
              &t3.fld_total_rental, &t3.fld_net_rental, &t3.fld_total_farm, &t3.fld_net_farm, &t3.fld_total_busi,
              &t3.fld_net_busi, &t3.fld_total_div, &t3.fld_noneligible_div, &t3.fld_foreign_inv, &t3.fld_other_inv,
              &t3.fld_charges, &t3.fld_gross_div, &t3.fld_line471, &t3.fld_ref_qc_abatement, &t3.fld_prov_tax,
              &t3.fld_fuel_charge, &t3.fld_capgain_refund, &t3.fld_80, &t3.fld_881})
            QVERIFY2(owned->m_value == 0.0, owned->m_name.c_str());
        QVERIFY(t3.fld_other_spec_3.m_value.IsEmpty());
        // Tax deducted is only ever raised to the slips' total.
        QCOMPARE(t3.fld_tax_deducted.m_value, 40.0);

        // Federal tax is Schedule 11's, which every trust return holds: 33% of taxable income for a
        // trust that is not a graduated rate estate.
        QCOMPARE(t3.fld_fed_tax.m_value, 561.08);

        // The return's own steps ran on what the passes left.
        QCOMPARE(t3.fld_total_inc.m_value, 1700.25);
        QCOMPARE(t3.fld_net_inc.m_value, 1700.25);
        QCOMPARE(t3.fld_taxinc.m_value, 1700.25);
        QCOMPARE(t3.fld_tax_pay.m_value, 561.08);
        QCOMPARE(t3.fld_total_credit.m_value, 340.0);
        QCOMPARE(t3.fld_RefDue.m_value, 221.08);

        // Form T183 took the return's results last.
        TaxData_T183Trust &t183 = *document.GetT183();
        QCOMPARE(t183.fld_t3_total_inc.m_value, 1700.25);
        QCOMPARE(t183.fld_t3_tax_inc.m_value, 1700.25);
        QCOMPARE(t183.fld_t3_bal.m_value, 221.08);
        QCOMPARE(t183.fld_TN.m_value.m_str, QString("T11112222"));
    }

    void allocationsToBeneficiariesKeptWhenTheUserOverrides()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        t3.fld_other_1.m_value = 1000.0;
        t3.fld_overwrite_line471.m_value = 1;
        t3.fld_line471.m_value = 400.0;
        document.CalculateAll();
        QCOMPARE(t3.fld_line471.m_value, 400.0);
        QCOMPARE(t3.fld_net_inc.m_value, 600.0);
        QCOMPARE(t3.fld_taxinc.m_value, 600.0);
    }

    void basicInformationReachesEveryTrustForm_data()
    {
        QTest::addColumn<int>("trustType");
        QTest::addColumn<bool>("greOrQdt");
        QTest::newRow("graduated rate estate") << 0 << true;
        QTest::newRow("qualified disability trust") << 1 << true;
        QTest::newRow("neither") << -1 << false;
    }
    void basicInformationReachesEveryTrustForm()
    {
        QFETCH(int, trustType);
        QFETCH(bool, greOrQdt);
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        t3.fld_i903_904.m_value = trustType;
        t3.fld_trust_iprov.m_value = PROV_SK;
        TaxData_T183Trust &t183 = *document.GetT183();
        t183.fld_YearPrint.m_value = "1999";
        t183.m_isGREorQDT = !greOrQdt;

        document.CalculateAll();
        QCOMPARE(t183.fld_TrustName.m_value.m_str, QString("Birch Estate"));
        QCOMPARE(t183.fld_TrustNumber.m_value.m_str, QString("T11112222"));
        QCOMPARE(t183.fld_TaxYearStart.m_value, QDate(2025, 1, 1));
        QCOMPARE(t183.fld_TaxYearEnd.m_value, QDate(2025, 12, 31));
        QCOMPARE(t183.fld_YearPrint.m_value.m_str, QString("2025"));
        QCOMPARE(t183.m_province, int(PROV_SK));
        QCOMPARE(document.GetTrustProvince(), int(PROV_SK));
        QCOMPARE(t183.m_isGREorQDT, greOrQdt);
    }

    void preparerIdsFillOnlyEmptyT183Lines()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T183Trust &t183 = *document.GetT183();
        t183.fld_RepID.m_value = "OWN1234";
        document.SetPreparerIds("E9876", "REP5555");
        document.CalculateAll();
        QCOMPARE(t183.fld_efilenum.m_value.m_str, QString("E9876"));
        QCOMPARE(t183.fld_RepID.m_value.m_str, QString("OWN1234"));

        t183.fld_efilenum.m_value.Empty();
        document.SetPreparerIds("", "");
        document.CalculateAll();
        QVERIFY(t183.fld_efilenum.m_value.IsEmpty());
    }

    void notesAreTotalledFirst()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_TaxNote *note = document.AddTaxNote();
        note->box_1.m_value = 10.0;
        note->box_2.m_value = 5.25;
        document.CalculateAll();
        QCOMPARE(note->box_16.m_value, 15.25);
    }

    void investmentIncomeComesFromSchedule8()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        auto &sch8 = *static_cast<TaxData_Sch8 *>(document.AddForm(FORM_SCH8));
        sch8.fld_ws_8110_other.m_value = 100.0;
        sch8.fld_ws_8120_other.m_value = 200.0;
        sch8.fld_FrgnInterest.m_value = 10.0;
        sch8.fld_OtherDeposits.m_value = 20.0;
        sch8.fld_8160.m_value = 5.0;
        // Typed where the recalculation owns the line: replaced.
        sch8.fld_EgblDivToBene.m_value = 999.0;
        sch8.fld_NonEgblDivToBene.m_value = 999.0;
        auto &sch9 = *static_cast<TaxData_Sch9 *>(document.AddForm(FORM_SCH9));
        sch9.fld_9231.m_value = 30.0;
        sch9.fld_9232.m_value = 10.0;
        sch9.fld_9491.m_value = 50.0;

        QCOMPARE(document.CalculateAll(), 0);
        QCOMPARE(sch8.fld_NonEgblDivToBene.m_value, 40.0);
        QCOMPARE(sch8.fld_EgblDivToBene.m_value, 50.0);
        QCOMPARE(t3.fld_total_div.m_value, 300.0);
        QCOMPARE(t3.fld_noneligible_div.m_value, 100.0);
        QCOMPARE(t3.fld_foreign_inv.m_value, 10.0);
        QCOMPARE(t3.fld_other_inv.m_value, 20.0);
        QCOMPARE(t3.fld_charges.m_value, 5.0);
        // (200 - 50) x 38% + (100 - 40) x 15%
        QCOMPARE(t3.fld_gross_div.m_value, 66.0);
        QCOMPARE(t3.fld_total_inc.m_value, 330.0);
        // Schedule 9 was calculated in the same pass.
        QCOMPARE(sch9.fld_9321.m_value, 34.5);
        // The provinces see the schedule.
        StruT3FedDataCluster cluster;
        document.FillFedDataCluster(cluster);
        QCOMPARE(cluster.pSch8, &sch8);

        // Without Schedule 9 nothing is designated to beneficiaries.
        document.RemoveForm(&sch9);
        document.CalculateAll();
        QCOMPARE(sch8.fld_NonEgblDivToBene.m_value, 0.0);
        QCOMPARE(sch8.fld_EgblDivToBene.m_value, 0.0);
        QCOMPARE(t3.fld_gross_div.m_value, 91.0);
    }

    void allocationsToBeneficiariesFollowSchedule9()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        t3.fld_other_1.m_value = 1000.0;
        auto &sch9 = *static_cast<TaxData_Sch9 *>(document.AddForm(FORM_SCH9));
        sch9.fld_9211.m_value = 100.0;
        sch9.fld_9222.m_value = 50.0;
        sch9.fld_9263.m_value = 25.555;
        // The second round brings line 471 up to Schedule 9's totals of the first.
        document.CalculateAll();
        QCOMPARE(t3.fld_line471.m_value, 175.56);
        QCOMPARE(sch9.getRowAmount(471, 0), 175.56);
        QCOMPARE(t3.fld_net_inc.m_value, 824.44);

        t3.fld_overwrite_line471.m_value = 1;
        t3.fld_line471.m_value = 400.0;
        document.CalculateAll();
        QCOMPARE(t3.fld_line471.m_value, 400.0);
    }

    void partII2TaxComesFromSchedule10()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        auto &sch10 = *static_cast<TaxData_Sch10 *>(document.AddForm(FORM_SCH10));
        sch10.fld_10300.m_value = 1234.56;
        document.CalculateAll();
        QCOMPARE(sch10.fld_Part2_2Tax.m_value, 24.69);
        QCOMPARE(t3.fld_80.m_value, 24.69);
    }

    void slipInvestmentIncomeMakesSchedule8_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("made");
        QTest::newRow("line 1 at the tolerance") << 1 << 0.009 << true;
        QTest::newRow("line 2 negative") << 2 << -0.009 << true;
        QTest::newRow("line 5") << 5 << 12.5 << true;
        QTest::newRow("line 7") << 7 << 12.5 << true;
        QTest::newRow("line 11") << 11 << 12.5 << true;
        QTest::newRow("under the tolerance") << 1 << 0.008 << false;
        QTest::newRow("carrying charges alone") << 16 << 12.5 << false;
    }
    void slipInvestmentIncomeMakesSchedule8()
    {
        QFETCH(int, line);
        QFETCH(double, amount);
        QFETCH(bool, made);
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        STRU_SLIPDATA_CALCULATION slips;
        double *total = line == 1    ? &slips.sch8_line1_nonEligibleDividends
                        : line == 2  ? &slips.sch8_line2_eligibleDividends
                        : line == 5  ? &slips.sch8_line5_otherForeignIncome
                        : line == 7  ? &slips.sch8_line7_interest
                        : line == 11 ? &slips.sch8_line11_otherIncome
                                     : &slips.sch8_line16_carryingCharges;
        *total = amount;
        takeSlipInvestmentIncome(document, slips);
        auto *sch8 = static_cast<TaxData_Sch8 *>(document.GetFormByID(FORM_SCH8));
        QCOMPARE(sch8 != nullptr, made);
        if (!sch8)
            return;
        // Made in the middle of a round, it carries the trust's identification at once.
        QCOMPARE(sch8->fld_TrustName.m_value.m_str, QStringLiteral("Birch Estate"));
        const double slipAmounts = sch8->fld_ws_8110_slip.m_value + sch8->fld_ws_8120_slip.m_value
                                   + sch8->fld_ws_OtherFrgnInvInc_slip.m_value + sch8->fld_ws_interest_fromslip.m_value
                                   + sch8->fld_ws_OtherOther_slip.m_value;
        QCOMPARE(slipAmounts, amount);
    }

    void slipAmountsReachSchedules8And9()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        auto &sch8 = *static_cast<TaxData_Sch8 *>(document.AddForm(FORM_SCH8));
        auto &sch9 = *static_cast<TaxData_Sch9 *>(document.AddForm(FORM_SCH9));
        sch8.fld_ws_8110_slip.m_value = 77.0;
        sch8.fld_8190.m_value = 50.0;
        STRU_SLIPDATA_CALCULATION slips;
        slips.sch8_line2_eligibleDividends = 1.001;
        slips.sch8_line5_otherForeignIncome = 2.0;
        slips.sch8_line7_interest = 3.0;
        slips.sch8_line11_otherIncome = 4.0;
        slips.sch8_line16_carryingCharges = 30.0;
        slips.sch8_line16_otherCarryingCharges = 30.0;
        slips.t3_box25_total = 5.0;
        slips.t5_box15_total = 6.0;

        takeSlipInvestmentIncome(document, slips);
        QCOMPARE(sch8.fld_ws_8110_slip.m_value, 0.0);
        QCOMPARE(sch8.fld_ws_8120_slip.m_value, 1.001);
        QCOMPARE(sch8.fld_ws_OtherFrgnInvInc_slip.m_value, 2.0);
        QCOMPARE(sch8.fld_ws_interest_fromslip.m_value, 3.0);
        QCOMPARE(sch8.fld_ws_OtherOther_slip.m_value, 4.0);
        QCOMPARE(sch8.fld_8190.m_value, 60.0);
        QVERIFY(sch9.m_pT3Ret == document.GetT3Ret());
        QCOMPARE(sch9.m_slipForeignNonBusIncome, 11.0);

        // Line 16 keeps a larger typed amount.
        sch8.fld_8190.m_value = 70.0;
        takeSlipInvestmentIncome(document, slips);
        QCOMPARE(sch8.fld_8190.m_value, 70.0);

        // The received slips are totalled afresh at every recalculation: none here.
        document.CalculateAll();
        QCOMPARE(sch8.fld_ws_8120_slip.m_value, 0.0);
        QCOMPARE(sch8.fld_8190.m_value, 70.0);
        QCOMPARE(sch9.m_slipForeignNonBusIncome, 0.0);
    }

    void taxableCapitalGainsComeFromSchedule1()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        t3.fld_other_1.m_value = 100.0;
        t3.fld_i903_904.m_value = 0;
        auto *sch1 = static_cast<TaxData_Sch1 *>(document.AddForm(FORM_SCH1));
        QVERIFY(sch1);
        sch1->fld_ws_Shares_disposition_1.m_value = 5000.0;
        sch1->fld_ws_Shares_costbase_1.m_value = 1000.0;
        sch1->AllocateMoreEquityEntries(1);
        sch1->moreEquityEntry(0).fld_disposition.m_value = 1000.0;
        // Lines the recalculation sets, with stale values.
        sch1->fld_1100.m_value = 70.0;
        sch1->fld_1101.m_value = 80.0;
        sch1->fld_1170.m_value = 90.0;
        sch1->fld_ZeroIncRateAmt.m_value = 60.0;
        sch1->m_sch1AAmountFor1032 = 50.0;

        QCOMPARE(document.CalculateAll(), 0);
        QCOMPARE(sch1->fld_1100.m_value, 0.0);
        QCOMPARE(sch1->fld_1170.m_value, 0.0);
        QCOMPARE(sch1->fld_ZeroIncRateAmt.m_value, 0.0);
        QCOMPARE(sch1->m_sch1AAmountFor1032, 0.0);
        QVERIFY(sch1->m_isGREorQDT);
        QCOMPARE(sch1->fld_1032.m_value, 5000.0);
        QCOMPARE(sch1->fld_1220.m_value, 2500.0);
        QCOMPARE(t3.fld_taxable_capgain.m_value, 2500.0);
        QCOMPARE(t3.fld_total_inc.m_value, 2600.0);

        StruT3FedDataCluster cluster;
        document.FillFedDataCluster(cluster);
        QCOMPARE(cluster.pSch1, sch1);

        // A net capital loss gives no taxable capital gains.
        sch1->fld_ws_Shares_costbase_1.m_value = 9000.0;
        document.CalculateAll();
        QCOMPARE(sch1->fld_1220.m_value, -1500.0);
        QCOMPARE(t3.fld_taxable_capgain.m_value, 0.0);

        // Without Schedule 1, none.
        sch1->fld_ws_Shares_costbase_1.m_value = 0.0;
        document.CalculateAll();
        QVERIFY(t3.fld_taxable_capgain.m_value > 0.0);
        document.RemoveForm(sch1);
        document.CalculateAll();
        QCOMPARE(t3.fld_taxable_capgain.m_value, 0.0);
        QVERIFY(!document.GetFormByID(FORM_SCH1));
    }

    void slipCapitalGainsNeedSchedule1_data()
    {
        QTest::addColumn<double>("t3Slips");
        QTest::addColumn<double>("otherSlips");
        QTest::addColumn<bool>("created");
        QTest::addColumn<double>("taxable");
        QTest::newRow("no slip gains") << 0.0 << 0.0 << false << 0.0;
        QTest::newRow("below the tolerance") << 0.008 << -0.008 << false << 0.0;
        QTest::newRow("T3 slips") << 0.009 << 0.0 << true << 0.01;
        QTest::newRow("T5013 loss") << 0.0 << -250.0 << true << 0.0;
        QTest::newRow("both") << 300.0 << 100.0 << true << 200.0;
    }
    void slipCapitalGainsNeedSchedule1()
    {
        QFETCH(double, t3Slips);
        QFETCH(double, otherSlips);
        QFETCH(bool, created);
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        t3.fld_taxable_capgain.m_value = 99.0;
        STRU_SLIPDATA_CALCULATION slips;
        slips.capitalGainsT3 = t3Slips;
        slips.capitalGainsT5T5013T4PS = otherSlips;

        takeTaxableCapitalGains(document, slips, t3);
        auto *sch1 = static_cast<TaxData_Sch1 *>(document.GetFormByID(FORM_SCH1));
        QCOMPARE(sch1 != nullptr, created);
        if (!sch1) {
            QCOMPARE(t3.fld_taxable_capgain.m_value, 0.0);
            return;
        }
        QCOMPARE(sch1->fld_1100.m_value, t3Slips);
        QCOMPARE(sch1->fld_1101.m_value, otherSlips);
        QTEST(t3.fld_taxable_capgain.m_value, "taxable");
    }

    void emptyDocumentIsLeftAlone()
    {
        IndividualTaxData document(&m_loader);
        QCOMPARE(document.CalculateAll(), 0);
        QVERIFY(document.Forms().empty());
        QCOMPARE(document.AutoFillIssuingT3Slips(), -1);
    }
};

QTEST_GUILESS_MAIN(TestRecalc)
#include "tst_recalc.moc"
