#include "../support/TrustReturnData.h"
#include "core/IndividualTaxData.h"
#include "plugins/CProvPluginLoader.h"

#include "notes/TaxData_TaxNote.h"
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
              &t3.fld_charges, &t3.fld_gross_div, &t3.fld_line471, &t3.fld_fed_tax, &t3.fld_ref_qc_abatement,
              &t3.fld_prov_tax, &t3.fld_fuel_charge, &t3.fld_capgain_refund, &t3.fld_80, &t3.fld_881})
            owned->m_value = 77.0;
        t3.fld_other_spec_3.m_value = "stale";

        QCOMPARE(document.CalculateAll(), 0);

        for (CFloatField *owned :
             {&t3.fld_other_3, &t3.fld_ref_inv_credit, &t3.fld_taxable_capgain, &t3.fld_deemed_disp,
              &t3.fld_total_rental, &t3.fld_net_rental, &t3.fld_total_farm, &t3.fld_net_farm, &t3.fld_total_busi,
              &t3.fld_net_busi, &t3.fld_total_div, &t3.fld_noneligible_div, &t3.fld_foreign_inv, &t3.fld_other_inv,
              &t3.fld_charges, &t3.fld_gross_div, &t3.fld_line471, &t3.fld_fed_tax, &t3.fld_ref_qc_abatement,
              &t3.fld_prov_tax, &t3.fld_fuel_charge, &t3.fld_capgain_refund, &t3.fld_80, &t3.fld_881})
            QVERIFY2(owned->m_value == 0.0, owned->m_name.c_str());
        QVERIFY(t3.fld_other_spec_3.m_value.IsEmpty());
        // Tax deducted is only ever raised to the slips' total.
        QCOMPARE(t3.fld_tax_deducted.m_value, 40.0);

        // The return's own steps ran on what the passes left.
        QCOMPARE(t3.fld_total_inc.m_value, 1700.25);
        QCOMPARE(t3.fld_net_inc.m_value, 1700.25);
        QCOMPARE(t3.fld_taxinc.m_value, 1700.25);
        QCOMPARE(t3.fld_tax_pay.m_value, 0.0);
        QCOMPARE(t3.fld_total_credit.m_value, 340.0);
        QCOMPARE(t3.fld_RefDue.m_value, -340.0);

        // Form T183 took the return's results last.
        TaxData_T183Trust &t183 = *document.GetT183();
        QCOMPARE(t183.fld_t3_total_inc.m_value, 1700.25);
        QCOMPARE(t183.fld_t3_tax_inc.m_value, 1700.25);
        QCOMPARE(t183.fld_t3_bal.m_value, -340.0);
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
        note->box_amount[0].m_value = 10.0;
        note->box_amount[1].m_value = 5.25;
        document.CalculateAll();
        QCOMPARE(note->box_16.m_value, 15.25);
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
