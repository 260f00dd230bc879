/*
 * Recalculates whole trust returns in memory and checks what each form hands to the others. A test
 * makes a document, types into its forms, calls CalculateAll and compares the lines on the
 * receiving forms; a few call a single step of the recalculation with slip totals of their own.
 * Lines that the recalculation owns are often given stale values first, to prove that they are
 * replaced, and a source form is often removed afterwards, to prove that its lines fall back to 0
 * or to the typed value. The document owns its forms, so a pointer to one is not used after
 * RemoveForm. The shared loader looks in an empty folder, so no provincial manager takes part.
 */
#include "../support/FormChecks.h"
#include "../support/TrustReturnData.h"
#include "calc/RecalcSteps.h"
#include "core/IndividualTaxData.h"
#include "plugins/CProvPluginLoader.h"

#include "ftc/TaxData_ForeignTaxCredit.h"
#include "notes/TaxData_TaxNote.h"
#include "provincial/StruT3FedDataCluster.h"
#include "sch1/TaxData_Sch1.h"
#include "sch10/TaxData_Sch10.h"
#include "sch11/TaxData_Sch11.h"
#include "sch11a/TaxData_Sch11A.h"
#include "sch12/TaxData_Sch12.h"
#include "sch15/TaxData_Sch15.h"
#include "sch1a/TaxData_Sch1A.h"
#include "sch2/TaxData_Sch2.h"
#include "sch3/TaxData_Sch3.h"
#include "sch4/TaxData_Sch4.h"
#include "sch7/TaxData_Sch7.h"
#include "summary/TaxData_T1KSNew.h"
#include "sch8/TaxData_Sch8.h"
#include "sch9/TaxData_Sch9.h"
#include "sift/TaxData_CHRTS_SIFT.h"
#include "slips/received/TaxData_Slip_T3.h"
#include "slips/received/TaxData_Slip_T5.h"
#include "slips/received/TaxData_Slip_T5013.h"
#include "slips/received/TaxData_Slip_T4A.h"
#include "slips/received/TaxData_Slip_T4AP.h"
#include "t3ret/SlipTotals.h"
#include "t1098/TaxData_T1098.h"
#include "t183/TaxData_T183Trust.h"
#include "t1055/TaxData_T1055.h"
#include "t2038/TaxData_T2038New.h"
#include "t2043/TaxData_T2043.h"
#include "t184/TaxData_T184.h"
#include "t2000/TaxData_T2000.h"
#include "t2042/TaxData_T2042New.h"
#include "t2121/TaxData_T2121New.h"
#include "t3a/TaxData_T3A.h"
#include "t2125/TaxData_T2125_New.h"
#include "t776/TaxData_T776New.h"
#include "t3ret/TaxData_T3Ret.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

void makeTrustReturn(IndividualTaxData &document)
{
    // InitNewReturn gives 0 on success. The name, the number and Manitoba are what later tests
    // look for on other forms, and the calendar year gives the dates of 2025. A failure here
    // leaves this helper only, not the calling test.
    QCOMPARE(document.InitNewReturn(calendarYearTrust(QStringLiteral("Birch Estate"), PROV_MB, QStringLiteral("T11112222"))), 0);
}

// A SIFT trust: a trust of another type with the type code 338.
void makeSiftTrust(TaxData_T3Ret &t3)
{
    t3.fld_ws_othertype.m_value = 1;
    // The code carries a leading space here, while the tables further down write it without one;
    // the tests expect both to count as 338.
    t3.fld_trust_code.m_value = " 338";
}

TaxData_Sch11 &schedule11(IndividualTaxData const &document)
{
    // There is no null check: the schedule must be in the return. A new return already holds
    // Schedules 11 and 12, so these two helpers work without AddForm, but not after the schedule
    // has been removed.
    return *static_cast<TaxData_Sch11 *>(document.GetFormByID(FORM_SCH11));
}

TaxData_Sch12 &schedule12(IndividualTaxData const &document)
{
    return *static_cast<TaxData_Sch12 *>(document.GetFormByID(FORM_SCH12));
}

// Every value of every form of the return, "form id/field=value".
QStringList documentValues(IndividualTaxData const &document)
{
    // The list follows the order of the forms and of their fields, so two equal lists mean the
    // same forms with the same values. That is how the tests prove that a further recalculation
    // changes nothing. The name and the value go in through one arg call, so a percent sign in
    // either is not taken for a placeholder.
    QStringList values;
    for (CTaxData_Form *form : document.Forms())
        for (CField *field : form->m_vecFields)
            values << QStringLiteral("%1/%2=%3")
                          .arg(form->getFormID())
                          .arg(QString::fromStdString(field->m_name), fieldValueText(field));
    return values;
}

// A foreign tax credit form for a country, with the amounts typed over the slips' ones.
TaxData_ForeignTaxCredit &addCountry(IndividualTaxData &document, double taxPaid, double income)
{
    // While this is the return's sole form of its kind, the slips' totals would replace the two
    // amounts at the next recalculation; the tick keeps the typed ones.
    auto &credit = *static_cast<TaxData_ForeignTaxCredit *>(document.AddForm(FORM_FFT));
    credit.fld_ws_overwrite.m_value = 1;
    credit.fld_22091.m_value = taxPaid;
    credit.fld_22092.m_value = income;
    return credit;
}

// The slip totals by name.
std::vector<std::pair<QString, double STRU_SLIPDATA_CALCULATION::*>> const &slipTotalMembers()
{
    using T = STRU_SLIPDATA_CALCULATION;
    // Pairs a readable name with a pointer to member, so one loop can check every total listed
    // here against the names a data row expects. A total that is not in this table goes unchecked,
    // so a new one needs a line here as well as its rows.
    static const std::vector<std::pair<QString, double T::*>> members = {
        {"otherIncome", &T::otherIncome},
        {"taxDeducted", &T::taxDeducted},
        {"capitalGainsT3", &T::capitalGainsT3},
        {"capitalGainsT5T5013T4PS", &T::capitalGainsT5T5013T4PS},
        {"t3_box24_total", &T::t3_box24_total},
        {"t3_box25_total", &T::t3_box25_total},
        {"t3_box33_total", &T::t3_box33_total},
        {"t3_box34_total", &T::t3_box34_total},
        {"t3_box42_total", &T::t3_box42_total},
        {"t5_box15_total", &T::t5_box15_total},
        {"t5_box16_total", &T::t5_box16_total},
        {"t5013_box135_total", &T::t5013_box135_total},
        {"t5013_box146_foreign_total", &T::t5013_box146_foreign_total},
        {"t5013_box171_total", &T::t5013_box171_total},
        {"t5013_box172_total", &T::t5013_box172_total},
        {"sch8_line1", &T::sch8_line1_nonEligibleDividends},
        {"sch8_line2", &T::sch8_line2_eligibleDividends},
        {"sch8_line5", &T::sch8_line5_otherForeignIncome},
        {"sch8_line7", &T::sch8_line7_interest},
        {"sch8_line11", &T::sch8_line11_otherIncome},
        {"sch8_line16_carryingCharges", &T::sch8_line16_carryingCharges},
        {"sch8_line16_otherCarryingCharges", &T::sch8_line16_otherCarryingCharges},
    };
    return members;
}

// Sets the slip's field of that name (an amount or a flag).
void setSlipField(CTaxData_Form &slip, QString const &name, double value)
{
    // An unknown name fails the test here with the name as the message, instead of leaving a box
    // silently unset.
    CField *field = formField(slip, name.toStdString());
    QVERIFY2(field, qPrintable(name));
    // Whatever is not a flag is written as an amount, and static_cast checks nothing, so the name
    // must belong to an amount or a flag. For a flag any value but 0 ticks it, which lets a row
    // give 100 to all its fields alike.
    if (field->getFieldType() == FIELD_TYPE_BOOL)
        static_cast<CBoolField *>(field)->m_value = value != 0.0;
    else
        static_cast<CFloatField *>(field)->m_value = value;
}

} // namespace

class TestRecalc : public QObject
{
    Q_OBJECT

private:
    // The folder is declared before the loader because members are initialised in the order of
    // declaration and the loader takes its path. It stays empty, so binding finds no libraries.
    QTemporaryDir m_noPlugins;
    CProvPluginLoader m_loader{m_noPlugins.path()};

private slots:
    void linesFedByOtherFormsAreZeroWithoutThem()
    {
        // A bare return with two typed incomes: lines whose source form is missing must be set to
        // 0, not left as they were, or a removed form would go on counting.
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        // What the user enters.
        t3.fld_other_1.m_value = 1500.25;
        t3.fld_pension_inc.m_value = 200.0;
        t3.fld_instalment.m_value = 300.0;
        // Typed, and kept at the end because the slips' total is 0, which is lower.
        t3.fld_tax_deducted.m_value = 40.0;
        // Lines the recalculation owns, with stale values from elsewhere.
        for (CFloatField *owned :
             {&t3.fld_other_3, &t3.fld_ref_inv_credit, &t3.fld_taxable_capgain, &t3.fld_deemed_disp,
              &t3.fld_total_rental, &t3.fld_net_rental, &t3.fld_total_farm, &t3.fld_net_farm, &t3.fld_total_busi,
              &t3.fld_net_busi, &t3.fld_total_div, &t3.fld_noneligible_div, &t3.fld_foreign_inv, &t3.fld_other_inv,
              &t3.fld_charges, &t3.fld_gross_div, &t3.fld_line471, &t3.fld_ref_qc_abatement, &t3.fld_prov_tax,
              &t3.fld_fuel_charge, &t3.fld_capgain_refund, &t3.fld_80, &t3.fld_881, &t3.fld_yk_carbon,
              &t3.fld_yk_MineCarbon})
            owned->m_value = 77.0;
        t3.fld_other_spec_3.m_value = "stale";
        // Federal tax is stale too, but it is checked apart from the others because it does not
        // become 0.
        t3.fld_fed_tax.m_value = 77.0;

        // 0 means that no schedule had to be made. Where the recalculation makes Schedule 15 or
        // Schedule 8 for the user, the tests further down see 1.
        QCOMPARE(document.CalculateAll(), 0);

        // The same list as above, so a line added to one belongs in the other too: one loop makes
        // the values stale, this one proves that they were cleared.
        for (CFloatField *owned :
             {&t3.fld_other_3, &t3.fld_ref_inv_credit, &t3.fld_taxable_capgain, &t3.fld_deemed_disp,
              &t3.fld_total_rental, &t3.fld_net_rental, &t3.fld_total_farm, &t3.fld_net_farm, &t3.fld_total_busi,
              &t3.fld_net_busi, &t3.fld_total_div, &t3.fld_noneligible_div, &t3.fld_foreign_inv, &t3.fld_other_inv,
              &t3.fld_charges, &t3.fld_gross_div, &t3.fld_line471, &t3.fld_ref_qc_abatement, &t3.fld_prov_tax,
              &t3.fld_fuel_charge, &t3.fld_capgain_refund, &t3.fld_80, &t3.fld_881, &t3.fld_yk_carbon,
              &t3.fld_yk_MineCarbon})
            QVERIFY2(owned->m_value == 0.0, owned->m_name.c_str());
        QVERIFY(t3.fld_other_spec_3.m_value.IsEmpty());
        // Tax deducted is only ever raised to the slips' total.
        QCOMPARE(t3.fld_tax_deducted.m_value, 40.0);

        // Federal tax is Schedule 11's, which every trust return holds: 33% of taxable income for a
        // trust that is not a graduated rate estate.
        QCOMPARE(t3.fld_fed_tax.m_value, 561.08);

        // The return's own steps ran on what the passes left.
        QCOMPARE(t3.fld_total_inc.m_value, 1700.25);
        // Nothing is allocated or deducted here, so total, net and taxable income are all 1500.25
        // + 200.
        QCOMPARE(t3.fld_net_inc.m_value, 1700.25);
        QCOMPARE(t3.fld_taxinc.m_value, 1700.25);
        // 1700.25 x 33% = 561.0825, kept to the cent as 561.08.
        QCOMPARE(t3.fld_tax_pay.m_value, 561.08);
        // Instalments of 300 plus the 40 of tax deducted.
        QCOMPARE(t3.fld_total_credit.m_value, 340.0);
        // 561.08 of tax less 340 of credits leaves 221.08, a balance due.
        QCOMPARE(t3.fld_RefDue.m_value, 221.08);

        // Form T183 took the return's results last.
        TaxData_T183Trust &t183 = *document.GetT183();
        // These equal the final figures above, which they could not if the form were filled before
        // the return's own steps had run.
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
        // 1000 of income less the 400 that was kept.
        QCOMPARE(t3.fld_net_inc.m_value, 600.0);
        QCOMPARE(t3.fld_taxinc.m_value, 600.0);
    }

    // The trust type is the answer to one question on the return: 0 for the estate, 1 for the
    // disability trust and -1 when neither is chosen. The first two must set the form's flag and
    // the third must clear it.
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
        // Changed from Manitoba after the return was made, so the form can only have Saskatchewan
        // from this recalculation.
        t3.fld_trust_iprov.m_value = PROV_SK;
        TaxData_T183Trust &t183 = *document.GetT183();
        t183.fld_YearPrint.m_value = "1999";
        // Set to the opposite of what is expected, so the check fails if the recalculation leaves
        // the flag alone.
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
        // One line is typed and the other left empty: the document's identifiers go into the empty
        // line and leave the typed one as it is.
        t183.fld_RepID.m_value = "OWN1234";
        // Joins the printed number: E9876, then 25 for the year 2025, then XYZ789 give
        // E987625XYZ789.
        t183.fld_controlnum.m_value = "XYZ789";
        document.SetPreparerIds("E9876", "REP5555");
        document.CalculateAll();
        QCOMPARE(t183.fld_efilenum.m_value.m_str, QString("E9876"));
        QCOMPARE(t183.fld_RepID.m_value.m_str, QString("OWN1234"));
        // The print lines are made after the copy, from the preparer's number.
        QCOMPARE(t183.fld_DCNPrint.m_value.m_str, QString("E987625XYZ789"));
        QCOMPARE(t183.fld_TaxYearPrint.m_value.m_str, QString("2025"));

        // With the line cleared and no identifiers set, the recalculation has nothing to fill in,
        // and the old number must not come back.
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
        // No call is made on the note itself: the recalculation adds its boxes, 10 + 5.25.
        document.CalculateAll();
        QCOMPARE(note->box_16.m_value, 15.25);
    }

    void schedule15PartAReachesEveryPartB()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        // A main schedule alone gets its answers that follow from others.
        auto *main = static_cast<TaxData_Sch15 *>(document.AddForm(FORM_SCH15));
        // The answer 0 here settles another question, whose answer the recalculation sets to 1.
        main->fld_bFirstYear.m_value = 0;
        document.CalculateAll();
        QCOMPARE(main->fld_partATrustChanged.m_value, 1);

        // Part B instances without a main schedule: one is made for them.
        document.RemoveForm(main);
        auto *first = static_cast<TaxData_Sch15 *>(document.AddForm(FORM_SCH15_PARTB));
        auto *second = static_cast<TaxData_Sch15 *>(document.AddForm(FORM_SCH15_PARTB));
        // This answer belongs to part A, so it is replaced below by the main schedule's 1,
        // although it was typed on the part B form.
        first->fld_bFirstYear.m_value = 0;
        second->fld_partBAddOrMod.m_value = 0;
        // The result is 1 because a main schedule was made for the two part B forms; the next call
        // finds it there and gives 0.
        QCOMPARE(document.CalculateAll(), 1);
        main = static_cast<TaxData_Sch15 *>(document.GetFormByID(FORM_SCH15));
        QVERIFY(main);
        // Both answers are changed on the main schedule alone, so what the part B forms show
        // afterwards must have been copied from it.
        main->fld_bFirstYear.m_value = 1;
        main->fld_partATrustChanged.m_value = 0;
        QCOMPARE(document.CalculateAll(), 0);
        for (TaxData_Sch15 *partB : {first, second}) {
            QCOMPARE(partB->fld_bFirstYear.m_value, 1);
            QCOMPARE(partB->fld_partATrustChanged.m_value, 0);
        }
        // This follows from the form's own part B answer of 0. The first form gave no such answer,
        // so its line keeps -1, which stands for unanswered.
        QCOMPARE(second->fld_associationEnd.m_value, 1);
        QCOMPARE(first->fld_associationEnd.m_value, -1);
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
        // The two amounts on this row make up the 40 of non-eligible dividends passed to
        // beneficiaries; the 50 below is the eligible part.
        sch9.fld_9231.m_value = 30.0;
        sch9.fld_9232.m_value = 10.0;
        sch9.fld_9491.m_value = 50.0;

        QCOMPARE(document.CalculateAll(), 0);
        // Schedule 9 has to be totalled before this line is filled, or 999 or an older total would
        // remain.
        QCOMPARE(sch8.fld_NonEgblDivToBene.m_value, 40.0);
        QCOMPARE(sch8.fld_EgblDivToBene.m_value, 50.0);
        // The return shows the full dividends, 100 + 200. What goes to beneficiaries lowers the
        // gross-up alone, not this line.
        QCOMPARE(t3.fld_total_div.m_value, 300.0);
        QCOMPARE(t3.fld_noneligible_div.m_value, 100.0);
        QCOMPARE(t3.fld_foreign_inv.m_value, 10.0);
        QCOMPARE(t3.fld_other_inv.m_value, 20.0);
        QCOMPARE(t3.fld_charges.m_value, 5.0);
        // (200 - 50) x 38% + (100 - 40) x 15%
        QCOMPARE(t3.fld_gross_div.m_value, 66.0);
        // Dividends 300, foreign income 10 and other income 20. The 66 of gross-up and the 5 of
        // charges are not part of it.
        QCOMPARE(t3.fld_total_inc.m_value, 330.0);
        // Schedule 9 was calculated in the same pass.
        QCOMPARE(sch9.fld_9321.m_value, 34.5);
        // The provinces see the schedule.
        StruT3FedDataCluster cluster;
        // Filled on request from the document's current forms, so it is called after the
        // recalculation.
        document.FillFedDataCluster(cluster);
        QCOMPARE(cluster.pSch8, &sch8);

        // Without Schedule 9 nothing is designated to beneficiaries.
        document.RemoveForm(&sch9);
        document.CalculateAll();
        QCOMPARE(sch8.fld_NonEgblDivToBene.m_value, 0.0);
        QCOMPARE(sch8.fld_EgblDivToBene.m_value, 0.0);
        // With nothing passed on, the whole dividends are grossed up: 200 x 38% + 100 x 15% = 76 +
        // 15.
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
        // Three columns feed the one total: 100 + 50 + 25.555 = 175.555, which is rounded to
        // 175.56 once it is summed.
        sch9.fld_9222.m_value = 50.0;
        sch9.fld_9263.m_value = 25.555;
        // The second round brings line 471 up to Schedule 9's totals of the first.
        document.CalculateAll();
        QCOMPARE(t3.fld_line471.m_value, 175.56);
        QCOMPARE(sch9.getRowAmount(471, 0), 175.56);
        // 1000 less the rounded 175.56, so both lines agree to the cent.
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
        // 2% of 1234.56 is 24.6912; the return takes the rounded amount from the schedule rather
        // than working it out again.
        QCOMPARE(sch10.fld_Part2_2Tax.m_value, 24.69);
        QCOMPARE(t3.fld_80.m_value, 24.69);
    }

    // Each business statement is calculated in list order; the return's business income is the
    // sum of their gross and net incomes.
    void businessIncomeComesFromTheStatements()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        auto *bakery = static_cast<TaxData_T2125_New *>(document.AddForm(FORM_T2125));
        auto *workshop = static_cast<TaxData_T2125_New *>(document.AddForm(FORM_T2125));
        // Adding a second statement must give a second form, not hand back the first, or the sums
        // below would mix the two businesses.
        QVERIFY(bakery && workshop && bakery != workshop);
        QCOMPARE(document.GetFormsByID(FORM_T2125).size(), std::size_t(2));
        bakery->fld_IsBusiOrProf.m_value = TaxData_T2125_New::kBusinessIncome;
        bakery->fld_ws_busi_sales.fld_ws_a.m_value = 2000;
        bakery->fld_exp_8810.m_value = 1000;
        // The second statement has expenses and no sales, so it gives a gross of 0 and a loss. The
        // loss must lower the net sum while the gross sum is untouched.
        workshop->fld_exp_9200.m_value = 300;
        document.CalculateAll();
        QCOMPARE(bakery->fld_8299.m_value, 2000.0);
        QCOMPARE(bakery->fld_9946.m_value, 1000.0);
        QCOMPARE(workshop->fld_8299.m_value, 0.0);
        QCOMPARE(workshop->fld_9946.m_value, -300.0);
        QCOMPARE(t3.fld_total_busi.m_value, 2000.0);
        // 1000 - 300: a loss in one business is set against the profit of the other.
        QCOMPARE(t3.fld_net_busi.m_value, 700.0);
        // Total income takes the net 700, not the gross 2000.
        QCOMPARE(t3.fld_total_inc.m_value, 700.0);

        document.RemoveForm(bakery);
        document.RemoveForm(workshop);
        // With the statements gone the sums start from zero, so the earlier 2000 and 700 must not
        // linger.
        document.CalculateAll();
        QCOMPARE(t3.fld_total_busi.m_value, 0.0);
        QCOMPARE(t3.fld_net_busi.m_value, 0.0);
    }

    // Each farming statement is calculated in list order; the return's farming income is the sum of
    // their gross and net incomes, 0 without one.
    void farmingIncomeComesFromTheStatements()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        auto *orchard = static_cast<TaxData_T2042New *>(document.AddForm(FORM_T2042));
        auto *ranch = static_cast<TaxData_T2042New *>(document.AddForm(FORM_T2042));
        QVERIFY(orchard && ranch && orchard != ranch);
        // The two farms use different income and expense lines, so each line proves that it
        // reaches its statement's total: 5000 - 1000 and 800 - 1300.
        orchard->fld_inc_11.m_value = 5000;
        orchard->fld_9661.m_value = 1000;
        ranch->fld_inc_18.m_value = 800;
        ranch->fld_9711.m_value = 1300;
        document.CalculateAll();
        QCOMPARE(orchard->fld_9946.m_value, 4000.0);
        QCOMPARE(ranch->fld_9946.m_value, -500.0);
        // Gross income adds both farms in full, 5000 + 800, although one of them ends in a loss.
        QCOMPARE(t3.fld_total_farm.m_value, 5800.0);
        // 4000 - 500.
        QCOMPARE(t3.fld_net_farm.m_value, 3500.0);

        document.RemoveForm(orchard);
        document.RemoveForm(ranch);
        document.CalculateAll();
        QCOMPARE(t3.fld_total_farm.m_value, 0.0);
        QCOMPARE(t3.fld_net_farm.m_value, 0.0);
    }

    // Each rental statement is calculated in list order; the return's rental income is the sum of
    // their gross and net incomes. A co-owner's typed share of a loss stays through the
    // recalculation.
    void rentalIncomeComesFromTheStatements()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        auto *duplex = static_cast<TaxData_T776New *>(document.AddForm(FORM_T776));
        auto *cottage = static_cast<TaxData_T776New *>(document.AddForm(FORM_T776));
        QVERIFY(duplex && cottage && duplex != cottage);
        duplex->fld_ownership.m_value = TaxData_T776New::kSoleProprietor;
        duplex->fld_property_income_1.m_value = 12000;
        duplex->fld_expense_9.m_value = 2000;
        cottage->fld_ownership.m_value = TaxData_T776New::kCoOwner;
        // Half of the cottage's loss of 4000 would be 2000. The typed 1000 differs from that on
        // purpose, so the test can tell which of the two was used.
        cottage->fld_ownership_percent.m_value = 50;
        cottage->fld_property_income_1.m_value = 1000;
        cottage->fld_expense_7.m_value = 5000;
        // The tick comes with the typed share below; without it the recalculation works out the
        // share from the percentage.
        cottage->fld_c_overwrite.m_value = 1;
        cottage->fld_c.m_value = -1000;
        document.CalculateAll();
        QCOMPARE(duplex->fld_9946.m_value, 10000.0);
        QCOMPARE(cottage->fld_9369.m_value, -4000.0);
        QCOMPARE(cottage->fld_c.m_value, -1000.0);
        // The co-owner's net income is the typed share, not the loss of the whole property.
        QCOMPARE(cottage->fld_9946.m_value, -1000.0);
        // Gross rents are added for the whole properties, 12000 + 1000; the ownership percentage
        // does not reduce them.
        QCOMPARE(t3.fld_total_rental.m_value, 13000.0);
        // 10000 from the duplex less the typed 1000 for the cottage.
        QCOMPARE(t3.fld_net_rental.m_value, 9000.0);

        document.RemoveForm(duplex);
        document.RemoveForm(cottage);
        document.CalculateAll();
        QCOMPARE(t3.fld_total_rental.m_value, 0.0);
        QCOMPARE(t3.fld_net_rental.m_value, 0.0);
    }

    // Each fishing statement is calculated in list order; its gross and net incomes join the
    // return's farming and fishing income.
    void fishingIncomeComesFromTheStatements()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        auto *lobster = static_cast<TaxData_T2121New *>(document.AddForm(FORM_T2121));
        auto *crab = static_cast<TaxData_T2121New *>(document.AddForm(FORM_T2121));
        QVERIFY(lobster && crab && lobster != crab);
        lobster->fld_inc_1.m_value = 30000;
        lobster->fld_exp_2.m_value = 12000;
        crab->fld_inc_2.m_value = 8000;
        // The percentage applies to the net result alone: 8000 - 10000 = -2000, of which half is
        // -1000.
        crab->fld_percentowner.m_value = 50;
        crab->fld_exp_4.m_value = 10000;
        document.CalculateAll();
        QCOMPARE(lobster->fld_9946.m_value, 18000.0);
        QCOMPARE(crab->fld_9369.m_value, -2000.0);
        QCOMPARE(crab->fld_9946.m_value, -1000.0);
        // Fishing has no lines of its own on the return, so its sums land on the farming lines:
        // 30000 + 8000 gross, and 18000 - 1000 net.
        QCOMPARE(t3.fld_total_farm.m_value, 38000.0);
        QCOMPARE(t3.fld_net_farm.m_value, 17000.0);

        document.RemoveForm(lobster);
        document.RemoveForm(crab);
        document.CalculateAll();
        QCOMPARE(t3.fld_total_farm.m_value, 0.0);
        QCOMPARE(t3.fld_net_farm.m_value, 0.0);
    }

    // The smallest amount that counts is 0.009, and the sign does not matter. Carrying charges are
    // no income, so they do not call for a schedule by themselves.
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
    // Calls the single step with totals of its own, so each line can be tried alone and no slips
    // are needed. The total to set is picked by line number, and any other number means the
    // carrying charges.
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
        // Adds the schedule when there is none and the amounts call for one, then writes the
        // slips' amounts into it.
        takeSlipInvestmentIncome(document, slips);
        auto *sch8 = static_cast<TaxData_Sch8 *>(document.GetFormByID(FORM_SCH8));
        QCOMPARE(sch8 != nullptr, made);
        if (!sch8)
            return;
        // Made in the middle of a round, it carries the trust's identification at once.
        QCOMPARE(sch8->fld_TrustName.m_value.m_str, QStringLiteral("Birch Estate"));
        // Just one of the five lines was set and the others are 0, so the sum must equal the
        // amount exactly as given, also when it is negative.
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
        // Not backed by any slip: the step writes the slips' totals over its lines instead of
        // adding to them, so this becomes 0.
        sch8.fld_ws_8110_slip.m_value = 77.0;
        sch8.fld_8190.m_value = 50.0;
        STRU_SLIPDATA_CALCULATION slips;
        // More than two decimals on purpose: the slip amount is stored as it is and not rounded on
        // the way.
        slips.sch8_line2_eligibleDividends = 1.001;
        slips.sch8_line5_otherForeignIncome = 2.0;
        slips.sch8_line7_interest = 3.0;
        slips.sch8_line11_otherIncome = 4.0;
        slips.sch8_line16_carryingCharges = 30.0;
        slips.sch8_line16_otherCarryingCharges = 30.0;
        slips.t3_box25_total = 5.0;
        // Boxes 25 and 15 together make the foreign income that Schedule 9 receives, 5 + 6 = 11.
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
        // Type 0, a graduated rate estate, which the schedule's flag checked below must show.
        t3.fld_i903_904.m_value = 0;
        auto *sch1 = static_cast<TaxData_Sch1 *>(document.AddForm(FORM_SCH1));
        QVERIFY(sch1);
        sch1->fld_ws_Shares_disposition_1.m_value = 5000.0;
        sch1->fld_ws_Shares_costbase_1.m_value = 1000.0;
        sch1->AllocateMoreEquityEntries(1);
        sch1->moreEquityEntry(0).fld_disposition.m_value = 1000.0;
        // Lines the recalculation sets, with stale values.
        sch1->fld_1100.m_value = 70.0;
        // Not compared by itself below, but if this 80 stayed it would show in the 2500 of taxable
        // gains.
        sch1->fld_1101.m_value = 80.0;
        sch1->fld_1170.m_value = 90.0;
        sch1->fld_ZeroIncRateAmt.m_value = 60.0;
        // An amount kept beside the form's fields, so it needs its own clearing when the return
        // has no Schedule 1A.
        sch1->m_sch1AAmountFor1032 = 50.0;

        QCOMPARE(document.CalculateAll(), 0);
        QCOMPARE(sch1->fld_1100.m_value, 0.0);
        QCOMPARE(sch1->fld_1170.m_value, 0.0);
        QCOMPARE(sch1->fld_ZeroIncRateAmt.m_value, 0.0);
        QCOMPARE(sch1->m_sch1AAmountFor1032, 0.0);
        QVERIFY(sch1->m_isGREorQDT);
        // 5000 - 1000 from the fixed row plus 1000 from the extra entry; none of the stale 50 is
        // added.
        QCOMPARE(sch1->fld_1032.m_value, 5000.0);
        // Half of the 5000 is taxable.
        QCOMPARE(sch1->fld_1220.m_value, 2500.0);
        QCOMPARE(t3.fld_taxable_capgain.m_value, 2500.0);
        // The 100 of other income plus the 2500.
        QCOMPARE(t3.fld_total_inc.m_value, 2600.0);

        StruT3FedDataCluster cluster;
        document.FillFedDataCluster(cluster);
        QCOMPARE(cluster.pSch1, sch1);

        // A net capital loss gives no taxable capital gains.
        sch1->fld_ws_Shares_costbase_1.m_value = 9000.0;
        document.CalculateAll();
        // 5000 - 9000 + 1000 = -3000, and half of it is -1500. The schedule keeps the negative
        // amount, which the loss forms work from, while the return shows 0.
        QCOMPARE(sch1->fld_1220.m_value, -1500.0);
        QCOMPARE(t3.fld_taxable_capgain.m_value, 0.0);

        // Without Schedule 1, none.
        sch1->fld_ws_Shares_costbase_1.m_value = 0.0;
        document.CalculateAll();
        // A gain is needed on the line first; otherwise the 0 after the removal would prove
        // nothing.
        QVERIFY(t3.fld_taxable_capgain.m_value > 0.0);
        document.RemoveForm(sch1);
        document.CalculateAll();
        QCOMPARE(t3.fld_taxable_capgain.m_value, 0.0);
        // The removed schedule is not made again, since no slip reports a gain.
        QVERIFY(!document.GetFormByID(FORM_SCH1));
    }

    // Every return gets one summary at its first recalculation, blank but for what it shows of
    // the trust return's results; later recalculations keep that one.
    void summaryComesWithTheFirstRecalculation()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        document.CalculateAll();
        // The second call shows that the summary already present is reused and not added again.
        document.CalculateAll();
        QCOMPARE(document.GetFormsByID(FORM_SUMMARY).size(), size_t(1));
        auto *summary = dynamic_cast<TaxData_T1KSNew *>(document.GetFormByID(FORM_SUMMARY));
        QVERIFY(summary);
        // The first five fields are passed over, so a field put in ahead of them would shift what
        // is checked. From the sixth on, each field must be blank as its type defines it, because
        // this return has no income.
        for (size_t i = 5; i < summary->m_vecFields.size(); ++i) {
            CField *field = summary->m_vecFields[i];
            const char *name = field->m_name.c_str();
            switch (field->getFieldType()) {
            case FIELD_TYPE_FLOAT:
                QVERIFY2(static_cast<CFloatField *>(field)->m_value == 0.0, name);
                break;
            case FIELD_TYPE_INT:
                // An integer answer is blank at -1, since 0 can be an answer.
                QVERIFY2(static_cast<CIntField *>(field)->m_value == -1, name);
                break;
            case FIELD_TYPE_STRING:
                QVERIFY2(static_cast<CStringField *>(field)->m_value.IsEmpty(), name);
                break;
            case FIELD_TYPE_DATE:
                QVERIFY2(static_cast<CDateField *>(field)->m_value.isNull(), name);
                break;
            // Whatever type is not named above is read as a flag, so a new type of field needs its
            // own case here.
            default:
                QVERIFY2(static_cast<CBoolField *>(field)->m_value == 0, name);
                break;
            }
        }

        // The trust return's results, then the percentages of them.
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        // The results are put on the return by hand and the summary's step is called alone: a full
        // recalculation would replace them with 0.
        t3.fld_fed_tax.m_value = 8000.0;
        t3.fld_prov_tax.m_value = 2000.0;
        t3.fld_tax_pay.m_value = 10000.0;
        t3.fld_net_inc.m_value = 52000.0;
        t3.fld_taxinc.m_value = 50000.0;
        summary->fld_400.m_value = 7.0;
        QCOMPARE(document.CalculateSummary(), 0);
        QCOMPARE(summary->fld_fedtax.m_value, 8000.0);
        QCOMPARE(summary->fld_provtax.m_value, 2000.0);
        QCOMPARE(summary->fld_totaltax.m_value, 10000.0);
        QCOMPARE(summary->fld_netincome.m_value, 52000.0);
        QCOMPARE(summary->fld_taxincome.m_value, 50000.0);
        // 2000 of provincial tax out of 10000 in all.
        QCOMPARE(summary->fld_PcntProvTax.m_value, 20.0);
        // 10000 of tax over the taxable 50000; over the net income of 52000 it would be about
        // 19.2.
        QCOMPARE(summary->fld_PcntTaxInc.m_value, 20.0);
        // The corporate lines are no trust's.
        QCOMPARE(summary->fld_400.m_value, 7.0);
    }

    // Schedule 7's totals are set at every recalculation, typed values in them replaced; the
    // provincial plug-ins find the schedule in the cluster.
    void pensionAllocationsAreTotalled()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        auto *sch7 = static_cast<TaxData_Sch7 *>(document.AddForm(FORM_SCH7));
        QVERIFY(sch7);
        // Columns B and C get the same amount, which tells a total that takes it once from one
        // that adds the columns.
        sch7->fld_colB_2a.m_value = 1000.0;
        sch7->fld_colC_2a.m_value = 1000.0;
        // Column A has no entries, so its total must go back to 0.
        sch7->fld_colA_total.m_value = 55.0;
        document.CalculateAll();
        QCOMPARE(sch7->fld_colA_total.m_value, 0.0);
        QCOMPARE(sch7->fld_colB_total.m_value, 1000.0);
        QCOMPARE(sch7->fld_7931.m_value, 1000.0);
        // 1000 and not 2000: the amount is not counted again for being in both columns.
        QCOMPARE(sch7->fld_totalPensionIncome.m_value, 1000.0);
        StruT3FedDataCluster cluster;
        document.FillFedDataCluster(cluster);
        QCOMPARE(cluster.pSch7, sch7);
    }

    // Schedule 2 is calculated first and its line 2363 becomes Schedule 1's line 1170.
    void reservesComeFromSchedule2()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        auto *sch2 = static_cast<TaxData_Sch2 *>(document.AddForm(FORM_SCH2));
        QVERIFY(sch2);
        auto *sch1 = static_cast<TaxData_Sch1 *>(document.AddForm(FORM_SCH1));
        sch2->fld_2351.m_value = 1000.0;
        // Entered as a deduction: 1000 - 400 leaves the 600 that goes to Schedule 1.
        sch2->fld_2352.m_value = 400.0;
        // A value typed into the total is put back.
        sch2->fld_2363.m_value = 5.0;
        // Stale on the receiving side as well, so the test also notices a transfer that does not
        // happen.
        sch1->fld_1170.m_value = 5.0;

        QCOMPARE(document.CalculateAll(), 0);
        QCOMPARE(sch2->fld_qualifiedFarmFishing.m_value, 600.0);
        QCOMPARE(sch2->fld_2363.m_value, 600.0);
        QCOMPARE(sch1->fld_1170.m_value, 600.0);
        // The reserves are this schedule's whole gain, and half of 600 is taxable.
        QCOMPARE(sch1->fld_1220.m_value, 300.0);
        QCOMPARE(t3.fld_taxable_capgain.m_value, 300.0);

        // A reserve that grows lowers the gains.
        sch2->fld_2342.m_value = 1000.0;
        document.CalculateAll();
        // 600 - 1000. The total may go below 0 and reaches Schedule 1 with its sign.
        QCOMPARE(sch2->fld_2363.m_value, -400.0);
        QCOMPARE(sch1->fld_1170.m_value, -400.0);
        // Half of -400, so a negative reserve is halved like a gain.
        QCOMPARE(sch1->fld_1220.m_value, -200.0);

        // Without Schedule 2, no reserves.
        document.RemoveForm(sch2);
        document.CalculateAll();
        QCOMPARE(sch1->fld_1170.m_value, 0.0);
    }

    // The rows cover both sources of gains, gains and losses, and the smallest amount that makes
    // the schedule, 0.009. The last column is what the return must show as taxable.
    void slipCapitalGainsNeedSchedule1_data()
    {
        QTest::addColumn<double>("t3Slips");
        QTest::addColumn<double>("otherSlips");
        QTest::addColumn<bool>("created");
        QTest::addColumn<double>("taxable");
        QTest::newRow("no slip gains") << 0.0 << 0.0 << false << 0.0;
        QTest::newRow("below the tolerance") << 0.008 << -0.008 << false << 0.0;
        // The 0.01 agrees with rounding to cents before halving: 0.009 becomes 0.01, and half of
        // that, 0.005, rounds up to 0.01. Halving first would give 0.0045 and then 0.
        QTest::newRow("T3 slips") << 0.009 << 0.0 << true << 0.01;
        // A loss still needs the schedule, which has to report it, but it gives no taxable gain.
        QTest::newRow("T5013 loss") << 0.0 << -250.0 << true << 0.0;
        // Both kinds of slip share one schedule: half of 300 + 100.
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
        // A stale amount that has to go on both paths, with and without the schedule.
        t3.fld_taxable_capgain.m_value = 99.0;
        STRU_SLIPDATA_CALCULATION slips;
        slips.capitalGainsT3 = t3Slips;
        slips.capitalGainsT5T5013T4PS = otherSlips;

        takeTaxableCapitalGains(document, slips, t3);
        auto *sch1 = static_cast<TaxData_Sch1 *>(document.GetFormByID(FORM_SCH1));
        QCOMPARE(sch1 != nullptr, created);
        // Without a schedule there is nothing more to compare, but the return's line must have
        // been cleared all the same.
        if (!sch1) {
            QCOMPARE(t3.fld_taxable_capgain.m_value, 0.0);
            return;
        }
        // Made in the middle of a round, it carries the trust's identification at once.
        QCOMPARE(sch1->fld_TrustName.m_value.m_str, QStringLiteral("Birch Estate"));
        QCOMPARE(sch1->fld_1100.m_value, t3Slips);
        QCOMPARE(sch1->fld_1101.m_value, otherSlips);
        QTEST(t3.fld_taxable_capgain.m_value, "taxable");
    }

    void federalTaxComesFromSchedule11_data()
    {
        QTest::addColumn<int>("trustType");
        QTest::addColumn<int>("province");
        QTest::addColumn<double>("line10");
        QTest::addColumn<double>("abatement");
        // Taxable income 99000 (100000 of other income, 1000 of eligible dividends, 380 gross-up,
        // less 2380 allocated to beneficiaries).
        QTest::newRow("graduated rate estate") << 0 << int(PROV_MB) << 16852.51 << 0.0;
        // The flat rate: 33% of 99000.
        QTest::newRow("other trust") << -1 << int(PROV_MB) << 32670.0 << 0.0;
        // 16.5% of 32670 - 207.27 - 359.
        QTest::newRow("Quebec trust") << -1 << int(PROV_QC) << 32670.0 << 5297.12;
    }
    void federalTaxComesFromSchedule11()
    {
        QFETCH(int, trustType);
        QFETCH(int, province);
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        t3.fld_i903_904.m_value = trustType;
        t3.fld_trust_iprov.m_value = province;
        t3.fld_other_1.m_value = 100000.0;
        // The allocation is typed so that taxable income comes to a round 99000 and the expected
        // taxes can be followed by hand.
        t3.fld_overwrite_line471.m_value = 1;
        t3.fld_line471.m_value = 2380.0;
        auto &sch8 = *static_cast<TaxData_Sch8 *>(document.AddForm(FORM_SCH8));
        sch8.fld_ws_8120_other.m_value = 1000.0;
        auto &sch11a = *static_cast<TaxData_Sch11A *>(document.AddForm(FORM_SCH11A));
        sch11a.fld_11126.m_value = 1200.0;
        sch11a.fld_11125.m_value = 1200.0;
        TaxData_Sch11 &sch11 = schedule11(document);
        // Typed where the recalculation owns the line: replaced.
        sch11.fld_11130.m_value = 500.0;
        sch11.fld_Line16.m_value = 9999.0;

        QCOMPARE(document.CalculateAll(), 0);
        QCOMPARE(t3.fld_taxinc.m_value, 99000.0);
        QCOMPARE(sch11.fld_taxinc.m_value, 99000.0);
        QTEST(sch11.fld_11080.m_value, "line10");
        // Schedule 8's gross-ups give the dividend tax credit.
        QCOMPARE(sch11.fld_EligibleDiv.m_value, 380.0);
        // 6/11 of the gross-up of 380.
        QCOMPARE(sch11.fld_11108.m_value, 207.27);
        // Schedule 11A works from the return's incomes; its credit is line 17 (graduated as on
        // Schedule 11: 1000 at 29%, 200 at 14.5%; otherwise 1000 at 33%).
        QCOMPARE(sch11a.fld_NetInc.m_value, t3.fld_net_inc.m_value);
        QCOMPARE(sch11a.fld_TaxInc.m_value, 99000.0);
        QCOMPARE(sch11a.m_bGraduated, trustType == 0);
        // 1000 x 29% + 200 x 14.5% = 290 + 29, or 1000 x 33% + 200 x 14.5% = 330 + 29.
        QCOMPARE(sch11a.fld_11120.m_value, trustType == 0 ? 319.0 : 359.0);
        QCOMPARE(sch11.fld_Line16.m_value, sch11a.fld_11120.m_value);
        QCOMPARE(sch11.fld_11130.m_value, 0.0);
        // The return takes federal tax payable and the Quebec abatement.
        QCOMPARE(t3.fld_fed_tax.m_value, sch11.fld_FedTaxPayable.m_value);
        QCOMPARE(sch11.fld_FedTaxPayable.m_value,
                 sch11.fld_11080.m_value - 207.27 - sch11a.fld_11120.m_value);
        QTEST(t3.fld_ref_qc_abatement.m_value, "abatement");
        // The abatement is a refundable amount with the same figure on the schedule and on the
        // return; it does not lower federal tax payable, which is compared above without it.
        QCOMPARE(sch11.fld_RefQCAbatement.m_value, t3.fld_ref_qc_abatement.m_value);

        StruT3FedDataCluster cluster;
        document.FillFedDataCluster(cluster);
        QCOMPARE(cluster.pSch11, &sch11);
        QCOMPARE(cluster.pSch11A, &sch11a);
        // The return has no such form, so the pointer is null: whoever reads the cluster has to
        // expect that.
        QCOMPARE(cluster.pSIFT, nullptr);
        QCOMPARE(cluster.pFTC, nullptr);

        // Without the schedules the return has no federal tax and the credits are 0.
        document.RemoveForm(&sch11a);
        // Recalculated after each removal, so each check sees the effect of one missing form.
        document.CalculateAll();
        QCOMPARE(sch11.fld_Line16.m_value, 0.0);
        document.RemoveForm(&sch8);
        document.CalculateAll();
        QCOMPARE(sch11.fld_EligibleDiv.m_value, 0.0);
        // Without Schedule 11 nothing is the regular tax, so Schedule 12's minimum tax is the
        // federal tax; without both, there is none.
        document.RemoveForm(&sch11);
        document.CalculateAll();
        auto &sch12 = *static_cast<TaxData_Sch12 *>(document.GetFormByID(FORM_SCH12));
        // An estate of this kind is not subject to minimum tax for this year, even when there is
        // no regular tax to set against the minimum amount.
        QCOMPARE(sch12.isSubjectMinimumTax(), trustType != 0);
        QCOMPARE(t3.fld_fed_tax.m_value, sch12.fld_12550.m_value);
        document.RemoveForm(&sch12);
        document.CalculateAll();
        QCOMPARE(t3.fld_fed_tax.m_value, 0.0);
        QCOMPARE(t3.fld_ref_qc_abatement.m_value, 0.0);
    }

    void siftTrustTaxComesFromTheCharts_data()
    {
        QTest::addColumn<bool>("sift");
        QTest::addColumn<bool>("withSchedule9");
        QTest::addColumn<double>("line10");
        QTest::addColumn<double>("designated");
        // Taxable income 100000; Chart 1: 10000 at 50% gives 20000 of distributions; Chart 2:
        // 33000 less 18% of them; Chart 5: 15000 designated less 10000.
        QTest::newRow("SIFT trust") << true << true << 29400.0 << 5000.0;
        // The chart's 10000 is taken off a designated amount of 0 here, and the result stops at 0
        // instead of becoming -10000.
        QTest::newRow("SIFT trust without Schedule 9") << true << false << 29400.0 << 0.0;
        QTest::newRow("other trust: the charts feed nothing") << false << true << 33000.0 << 15000.0;
    }
    void siftTrustTaxComesFromTheCharts()
    {
        QFETCH(bool, sift);
        QFETCH(bool, withSchedule9);
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        if (sift)
            makeSiftTrust(t3);
        else
            t3.fld_ws_othertype.m_value = 1;
        t3.fld_other_1.m_value = 100000.0;
        t3.fld_overwrite_line471.m_value = 1;
        auto &charts = *static_cast<TaxData_CHRTS_SIFT *>(document.AddForm(FORM_SIFT));
        charts.fld_473.m_value = 10000.0;
        // The 10000 is a tax at this rate, so the distributions are 10000 / 50% = 20000.
        charts.fld_rate1.m_value = 50.0;
        charts.fld_rate2.m_value = -18.0;
        // Needed to receive the amount designated to beneficiaries that the last column checks.
        auto &sch8 = *static_cast<TaxData_Sch8 *>(document.AddForm(FORM_SCH8));
        if (withSchedule9)
            static_cast<TaxData_Sch9 *>(document.AddForm(FORM_SCH9))->fld_9491.m_value = 15000.0;

        document.CalculateAll();
        QCOMPARE(t3.isTrustCode338Seen(), sift);
        QCOMPARE(charts.fld_taxableIncome.m_value, 100000.0);
        QCOMPARE(charts.fld_chart5From949.m_value, withSchedule9 ? 15000.0 : 0.0);
        // The same for every row: the trust type decides whether the chart's result is used, not
        // whether it is worked out.
        QCOMPARE(charts.fld_11080.m_value, 29400.0);
        QTEST(schedule11(document).fld_11080.m_value, "line10");
        QTEST(sch8.fld_EgblDivToBene.m_value, "designated");
        QCOMPARE(t3.fld_fed_tax.m_value, schedule11(document).fld_FedTaxPayable.m_value);
        StruT3FedDataCluster cluster;
        document.FillFedDataCluster(cluster);
        // The cluster carries the charts whenever the return has them, also for a trust that is
        // not a SIFT trust.
        QCOMPARE(cluster.pSIFT, &charts);
    }

    // Foreign tax calls for the form, foreign income alone does not. Each row sets one tax box;
    // the income totals are the same throughout, so the rows also show which of them belong to
    // which tax.
    void slipForeignTaxMakesOneForm_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("made");
        QTest::addColumn<double>("nonBusinessTax");
        QTest::addColumn<double>("nonBusinessIncome");
        QTest::addColumn<double>("businessTax");
        QTest::newRow("T3 box 34") << "T3 34" << 12.5 << true << 12.5 << 100.0 << 0.0;
        QTest::newRow("T5 box 16 at the tolerance") << "T5 16" << 0.009 << true << 0.009 << 100.0 << 0.0;
        QTest::newRow("T3 box 33, business") << "T3 33" << 12.5 << true << 0.0 << 100.0 << 12.5;
        QTest::newRow("T5013 box 172, business") << "T5013 172" << 12.5 << true << 0.0 << 100.0 << 12.5;
        // Partnership income counts together with this box: 60 + 40 from the T3 and T5 slips plus
        // 50 + 10 from the T5013 slips. Without tax in box 171 it stays at 100.
        QTest::newRow("T5013 box 171 brings its income") << "T5013 171" << 12.5 << true << 12.5 << 160.0 << 0.0;
        QTest::newRow("T5013 box 171 under the tolerance")
            << "T5013 171" << 0.008 << false << 0.0 << 100.0 << 0.0;
        QTest::newRow("income alone") << "" << 0.0 << false << 0.0 << 100.0 << 0.0;
    }
    void slipForeignTaxMakesOneForm()
    {
        QFETCH(QString, box);
        QFETCH(double, amount);
        QFETCH(bool, made);
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        STRU_SLIPDATA_CALCULATION slips;
        slips.t3_box25_total = 60.0;
        slips.t5_box15_total = 40.0;
        slips.t5013_box135_total = 50.0;
        slips.t5013_box146_foreign_total = 10.0;
        slips.t3_box24_total = 70.0;
        // A name that is not matched falls through to box 171. The row with the empty name relies
        // on this: its amount is 0, so no tax is set at all.
        double *total = box == "T3 34"       ? &slips.t3_box34_total
                        : box == "T5 16"     ? &slips.t5_box16_total
                        : box == "T3 33"     ? &slips.t3_box33_total
                        : box == "T5013 172" ? &slips.t5013_box172_total
                                             : &slips.t5013_box171_total;
        *total = amount;
        // Called directly, so the totals above stand in place of received slips.
        takeSlipForeignTaxes(document, slips);
        std::vector<CTaxData_Form *> const &forms = document.GetFormsByID(FORM_FFT);
        QCOMPARE(forms.size(), size_t(made ? 1 : 0));
        if (!made)
            return;
        auto &credit = *static_cast<TaxData_ForeignTaxCredit *>(forms.front());
        // Made in the middle of a round, it carries the trust's identification at once.
        QCOMPARE(credit.fld_TrustName.m_value.m_str, QStringLiteral("Birch Estate"));
        QTEST(credit.fld_22091.m_value, "nonBusinessTax");
        QTEST(credit.fld_22092.m_value, "nonBusinessIncome");
        QTEST(credit.fld_22093.m_value, "businessTax");
        // Business income comes from box 24 alone and is filled whichever tax box led to the form.
        QCOMPARE(credit.fld_22094.m_value, 70.0);
    }

    void slipForeignTaxReachesOnlyTheOnlyForm()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        STRU_SLIPDATA_CALCULATION slips;
        slips.t3_box34_total = 12.345;
        slips.t3_box25_total = 100.0;
        auto &first = *static_cast<TaxData_ForeignTaxCredit *>(document.AddForm(FORM_FFT));
        // Typed without the overwrite tick, so the slips' 100 replaces it.
        first.fld_22092.m_value = 5.0;
        takeSlipForeignTaxes(document, slips);
        // Stored as the slips give it, not rounded.
        QCOMPARE(first.fld_22091.m_value, 12.345);
        QCOMPARE(first.fld_22092.m_value, 100.0);

        // Overwritten amounts stay.
        first.fld_ws_overwrite.m_value = 1;
        first.fld_22091.m_value = 7.0;
        takeSlipForeignTaxes(document, slips);
        QCOMPARE(first.fld_22091.m_value, 7.0);

        // With a second country neither form takes the slips.
        first.fld_ws_overwrite.m_value = 0;
        auto &second = *static_cast<TaxData_ForeignTaxCredit *>(document.AddForm(FORM_FFT));
        // Slip totals do not say which country the tax was paid to, so with two forms the step
        // writes to neither: the first keeps its 7 and the second stays blank.
        takeSlipForeignTaxes(document, slips);
        QCOMPARE(first.fld_22091.m_value, 7.0);
        QCOMPARE(second.fld_22091.m_value, 0.0);
        QCOMPARE(document.GetFormsByID(FORM_FFT).size(), size_t(2));
    }

    void foreignTaxCreditsOfEveryCountry()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        t3.fld_other_1.m_value = 10000.0;
        // Taken off the taxable income: 10000 - 500 = 9500, of which 33% is the basic tax of 3135.
        t3.fld_foreignIncomeExempt.m_value = 500.0;
        TaxData_ForeignTaxCredit &france = addCountry(document, 100.0, 1000.0);
        TaxData_ForeignTaxCredit &japan = addCountry(document, 20.0, 500.0);

        // Taxable income 9500, basic federal tax 3135.
        document.CalculateAll();
        TaxData_Sch11 &sch11 = schedule11(document);
        // Each country's form gets the figures of the whole return, since each works out its own
        // share of the same tax.
        for (TaxData_ForeignTaxCredit *credit : {&france, &japan}) {
            QCOMPARE(credit->fld_NonBusiNetInc.m_value, 9500.0);
            QCOMPARE(credit->fld_BusiNetInc.m_value, 9500.0);
            QCOMPARE(credit->fld_NonBusiBasicFedTax.m_value, 3135.0);
            QCOMPARE(credit->fld_BusiBasicFedTax.m_value, 3135.0);
        }
        // 1000 / 9500 x 3135 = 330 above the 100 paid; 500 / 9500 x 3135 = 165 above 20.
        QCOMPARE(france.fld_FedForeignTC.m_value, 100.0);
        QCOMPARE(japan.fld_FedForeignTC.m_value, 20.0);
        // Each credit is limited by its own country before the two are added, so room left over
        // for one is not lent to the other.
        QCOMPARE(sch11.fld_11180.m_value, 120.0);
        // 3135 - 120.
        QCOMPARE(t3.fld_fed_tax.m_value, 3015.0);

        // The provinces get every country's provincial credit and the first form.
        france.fld_ProvBasicTax.m_value = 950.0;
        japan.fld_ProvBasicTax.m_value = 950.0;
        // Raised after the recalculation, while the federal credit on the form is still 100. That
        // leaves 30 of foreign tax for the provincial credit; another full recalculation would let
        // the federal credit take it.
        france.fld_22091.m_value = 130.0;
        StruT3FedDataCluster cluster;
        document.FillFedDataCluster(cluster);
        QCOMPARE(cluster.pFTC, &france);
        // Filling the cluster does not work out this credit; it takes the call below, which needs
        // the provincial basic tax on the forms.
        QCOMPARE(cluster.dProvForeignTaxCredit, 0.0);
        calculateProvincialForeignTaxCredits(document, cluster);
        // France: 30 left, up to 100 of provincial tax on its share; Japan: nothing left.
        QCOMPARE(france.fld_ProvTaxCredit.m_value, 30.0);
        QCOMPARE(japan.fld_ProvTaxCredit.m_value, 0.0);
        QCOMPARE(cluster.dProvForeignTaxCredit, 30.0);
        // Japan: 50 left, up to 50 of provincial tax on its share.
        japan.fld_22091.m_value = 70.0;
        calculateProvincialForeignTaxCredits(document, cluster);
        // 30 + 50. The second call sets the total anew; adding to the first call's 30 would give
        // 110.
        QCOMPARE(cluster.dProvForeignTaxCredit, 80.0);

        // Without provincial managers the provincial tax before the credit is 0.
        document.CalculateAll();
        QCOMPARE(france.fld_ProvBasicTax.m_value, 0.0);
    }

    // Each row names the slip type, the boxes and flags to set, and each total that may then be
    // more than 0. Totals not named must stay 0, so a row with an empty list proves that its boxes
    // are left out everywhere.
    void eachSlipBoxFeedsItsTotals_data()
    {
        QTest::addColumn<int>("slipType");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("totals");
        // Building the row in one helper fixes the column types, so the lists can be written as
        // plain braces.
        auto row = [](char const *name, int type, QStringList fields, QStringList totals) {
            QTest::newRow(name) << type << fields << totals;
        };
        row("T3 box 21", SLIP_T3, {"box_21"}, {"capitalGainsT3"});
        row("T3 box 22", SLIP_T3, {"box_22"}, {"otherIncome"});
        row("T3 box 23", SLIP_T3, {"box_23"}, {"sch8_line1"});
        row("T3 box 24", SLIP_T3, {"box_24"}, {"t3_box24_total"});
        row("T3 box 24 in a T2125", SLIP_T3, {"box_24", "box_24_T2125"}, {"t3_box24_total"});
        // One box can feed two totals: foreign income is reported on Schedule 8 and also counts
        // towards the foreign tax credit.
        row("T3 box 25", SLIP_T3, {"box_25"}, {"sch8_line5", "t3_box25_total"});
        row("T3 box 26", SLIP_T3, {"box_26", "box_26_6810"}, {"sch8_line11"});
        // The flag says that the income is reported on a business statement, so it must not reach
        // Schedule 8 as well. Box 24 above is still totalled with its flag.
        row("T3 box 26 in a T2125", SLIP_T3, {"box_26", "box_26_T2125"}, {});
        row("T3 box 33", SLIP_T3, {"box_33"}, {"t3_box33_total"});
        row("T3 box 34", SLIP_T3, {"box_34"}, {"t3_box34_total"});
        row("T3 box 42", SLIP_T3, {"box_42"}, {"t3_box42_total"});
        row("T3 box 49", SLIP_T3, {"box_49"}, {"sch8_line2"});
        row("T3 boxes feeding nothing", SLIP_T3,
            {"box_30", "box_31", "box_32", "box_35", "box_37", "box_38", "box_39", "box_50", "box_51"}, {});
        row("T5 box 10", SLIP_T5, {"box_10"}, {"sch8_line1"});
        row("T5 interest", SLIP_T5, {"box_9910"}, {"sch8_line7"});
        row("T5 box 14", SLIP_T5, {"box_14"}, {"sch8_line11"});
        row("T5 box 15", SLIP_T5, {"box_15"}, {"sch8_line5", "t5_box15_total"});
        row("T5 box 16", SLIP_T5, {"box_16"}, {"t5_box16_total"});
        row("T5 box 17", SLIP_T5, {"box_17"}, {"sch8_line11"});
        row("T5 box 17 from own work", SLIP_T5, {"box_17", "box_17_workorinvention"}, {});
        row("T5 box 18", SLIP_T5, {"box_18"}, {"capitalGainsT5T5013T4PS"});
        row("T5 box 19", SLIP_T5, {"box_19"}, {"sch8_line11"});
        row("T5 box 24", SLIP_T5, {"box_24"}, {"sch8_line2"});
        row("T5 boxes feeding nothing", SLIP_T5, {"box_11", "box_12", "box_25", "box_26"}, {});
        row("T5013 box 114", SLIP_T5013, {"box_114"}, {"otherIncome"});
        row("T5013 box 128", SLIP_T5013, {"box_128"}, {"sch8_line7"});
        row("T5013 box 129", SLIP_T5013, {"box_129"}, {"sch8_line1"});
        row("T5013 box 132", SLIP_T5013, {"box_132"}, {"sch8_line2"});
        row("T5013 box 135", SLIP_T5013, {"box_135"}, {"sch8_line5", "t5013_box135_total"});
        row("T5013 box 145", SLIP_T5013, {"box_145"}, {"sch8_line16_otherCarryingCharges"});
        row("T5013 box 146", SLIP_T5013, {"box_146"}, {"sch8_line11"});
        // The flag moves the box from other income to foreign income; it is taken once and not in
        // both places.
        row("T5013 box 146, foreign slip", SLIP_T5013, {"box_146", "box_m_isForeignSlip"},
            {"sch8_line5", "t5013_box146_foreign_total"});
        row("T5013 box 151", SLIP_T5013, {"box_151"}, {"capitalGainsT5T5013T4PS"});
        row("T5013 box 168", SLIP_T5013, {"box_168"}, {"taxDeducted"});
        row("T5013 box 171", SLIP_T5013, {"box_171"}, {"t5013_box171_total"});
        row("T5013 box 172", SLIP_T5013, {"box_172"}, {"t5013_box172_total"});
        row("T5013 box 210", SLIP_T5013, {"box_210"}, {"sch8_line16_carryingCharges"});
        // The amount is typed into box 14 and the slip works out box 20 from it, which is why the
        // row's name and its field differ.
        row("T4A(P) box 20", SLIP_T4AP, {"box_14"}, {"otherIncome"});
        row("T4A(P) box 22", SLIP_T4AP, {"box_22"}, {"taxDeducted"});
        // The income is left out, but the tax withheld from it is still credited.
        row("T4A(P) under the Indian Act", SLIP_T4AP, {"box_IsIndian", "box_16", "box_22"}, {"taxDeducted"});
        // These boxes are treated alike: each alone must reach other income. The row names are
        // built from the box names, so a failure tells which one it was.
        for (char const *box : {"box_16", "box_18", "box_24", "box_28", "box_106", "box_107", "box_109"})
            row(qPrintable(QStringLiteral("T4A %1").arg(box)), SLIP_T4A, {box}, {"otherIncome"});
        row("T4A box 28 included elsewhere", SLIP_T4A, {"box_28", "box_28_included"}, {});
        row("T4A box 22", SLIP_T4A, {"box_22"}, {"taxDeducted"});
        row("T4A box 22 not withheld", SLIP_T4A, {"box_22", "box_not_5345"}, {});
        row("T4A under the Indian Act", SLIP_T4A, {"box_isIndian", "box_16", "box_28", "box_22"}, {"taxDeducted"});
        // A scholarship counts once its treatment has been chosen; the test of the T4A slip below
        // tries two treatments.
        row("T4A box 105 without a treatment", SLIP_T4A, {"box_105"}, {});
        row("T4A boxes feeding nothing", SLIP_T4A,
            {"box_20", "box_30", "box_32", "box_fn_rpp", "box_34", "box_46", "box_48", "box_104", "box_117", "box_124",
             "box_150", "box_201", "box_211"},
            {});
        // These fields are named by line and not by box, but they are found by name all the same.
        row("T4NR amounts", SLIP_T4NR, {"fld_18", "fld_22", "fld_26"}, {});
        row("T4RIF box 16", SLIP_T4RIF, {"box_16"}, {"otherIncome"});
        row("T4RIF box 18", SLIP_T4RIF, {"box_18"}, {"otherIncome"});
        row("T4RIF box 20", SLIP_T4RIF, {"box_20"}, {"otherIncome"});
        row("T4RIF box 22", SLIP_T4RIF, {"box_22"}, {"otherIncome"});
        row("T4RIF box 28", SLIP_T4RIF, {"box_28"}, {"taxDeducted"});
        row("T4RIF boxes feeding nothing", SLIP_T4RIF, {"box_24", "box_36", "box_37"}, {});
        // The boxes of such a row are set together, so a failure names the total that moved and
        // not the box that moved it.
        row("T5013 boxes feeding nothing", SLIP_T5013,
            {"box_30", "box_101", "box_103", "box_104", "box_107", "box_108", "box_109", "box_113", "box_116",
             "box_118", "box_130", "box_131", "box_133", "box_134", "box_137", "box_236"},
            {});
    }
    void eachSlipBoxFeedsItsTotals()
    {
        QFETCH(int, slipType);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, totals);
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        // The column holds a plain integer, hence the cast back to the slip type.
        CTaxData_Form *slip = document.AddSlip(static_cast<ENUMTYPE_SLIP>(slipType), IndividualTaxData::kReceivedSlip);
        QVERIFY(slip);
        // Flags get 100 as well, which ticks them.
        for (QString const &field : fields)
            setSlipField(*slip, field, 100.0);
        // A box is claimed for the trust's share; a slip without one is taken in full.
        const bool shared = formField(*slip, "box_percent") != nullptr;
        // Slips with a percentage expect 25 and the others 100, so a box that is taken in full by
        // mistake is noticed.
        if (shared)
            setSlipField(*slip, QStringLiteral("box_percent"), 25.0);
        document.CalculateAll();
        for (auto const &member : slipTotalMembers()) {
            const double expected = totals.contains(member.first) ? (shared ? 25.0 : 100.0) : 0.0;
            // Compared exactly, without a tolerance: 100 and 25% of it have no rounding error as
            // floating-point numbers.
            QVERIFY2(document.SlipTotals().*member.second == expected, qPrintable(member.first));
        }
    }

    void partnershipSlipClaimsItsShare()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        auto &slip = *static_cast<TaxData_Slip_T5013 *>(document.AddSlip(SLIP_T5013, IndividualTaxData::kReceivedSlip));
        // The share applies to income and charges alike: 1000 and 80 become 500 and 40.
        slip.box_percent.m_value = 50.0;
        slip.box_129.m_value = 1000.0;
        slip.box_210.m_value = 80.0;
        document.CalculateAll();
        QCOMPARE(document.SlipTotals().sch8_line1_nonEligibleDividends, 500.0);
        // Not added by the test. The recalculation makes the schedule because of the 500 of
        // dividends, and the charges then go to the same form.
        auto *sch8 = static_cast<TaxData_Sch8 *>(document.GetFormByID(FORM_SCH8));
        QVERIFY(sch8);
        QCOMPARE(sch8->fld_ws_8110_slip.m_value, 500.0);
        QCOMPARE(sch8->fld_8190.m_value, 40.0);
    }

    void pensionSlipReachesLine19()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        auto &slip = *static_cast<CSlipData_T4AP *>(document.AddSlip(SLIP_T4AP, IndividualTaxData::kReceivedSlip));
        slip.box_14.m_value = 150.0;
        document.CalculateAll();
        QCOMPARE(slip.box_20.m_value, 150.0);
        QCOMPARE(document.GetT3Ret()->fld_other_3.m_value, 150.0);
    }

    void otherIncomeSlipTakesItsScholarshipAndWithheldTax()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        auto &slip = *static_cast<TaxData_Slip_T4A *>(document.AddSlip(SLIP_T4A, IndividualTaxData::kReceivedSlip));
        slip.box_105.m_value = 800.0;
        // This treatment takes 500 off the scholarship: 800 - 500 = 300.
        slip.box_105_edueligible.m_value = TaxData_Slip_T4A::kScholarship500Deductible;
        slip.box_22.m_value = 100.0;
        // With this flag the 100 in box 22 is not credited as tax deducted.
        slip.box_not_5345.m_value = 1;
        document.CalculateAll();
        QCOMPARE(document.SlipTotals().otherIncome, 300.0);
        QCOMPARE(document.SlipTotals().taxDeducted, 0.0);
        QCOMPARE(document.GetT3Ret()->fld_other_3.m_value, 300.0);
        // Both choices are turned around on the same slip, so the totals must rise from 300 to 800
        // and from 0 to 100 without keeping anything of the first round.
        slip.box_not_5345.m_value = 0;
        slip.box_105_edueligible.m_value = TaxData_Slip_T4A::kScholarshipRegular;
        document.CalculateAll();
        QCOMPARE(document.SlipTotals().otherIncome, 800.0);
        QCOMPARE(document.SlipTotals().taxDeducted, 100.0);
    }

    void receivedSlipsReachTheReturn()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        auto &t3 = *static_cast<TaxData_Slip_T3 *>(document.AddSlip(SLIP_T3, IndividualTaxData::kReceivedSlip));
        t3.box_23.m_value = 100.0;
        t3.box_22.m_value = 340.5;
        auto &foreign = *static_cast<TaxData_Slip_T3 *>(document.AddSlip(SLIP_T3, IndividualTaxData::kReceivedSlip));
        foreign.box_25.m_value = 200.0;
        foreign.box_curcy_name.m_value = "USD";
        // The share and the exchange rate both apply: half of 200 US dollars is 100, and 139.78
        // means a rate of 1.3978.
        foreign.box_percent.m_value = 50.0;
        auto &t5 = *static_cast<TaxData_Slip_T5 *>(document.AddSlip(SLIP_T5, IndividualTaxData::kReceivedSlip));
        t5.box_10.m_value = 50.0;

        QCOMPARE(document.CalculateAll(), 1); // Schedule 8, for the slips' investment income
        STRU_SLIPDATA_CALCULATION const &totals = document.SlipTotals();
        // The T3 slip's 100 and the T5 slip's 50 meet on the same line of Schedule 8.
        QCOMPARE(totals.sch8_line1_nonEligibleDividends, 150.0);
        QCOMPARE(totals.t3_box25_total, 139.78);
        auto *sch8 = static_cast<TaxData_Sch8 *>(document.GetFormByID(FORM_SCH8));
        QVERIFY(sch8);
        // The slip lines stand beside the typed ones on the schedule, so slips do not overwrite
        // what the user enters.
        QCOMPARE(sch8->fld_ws_8110_slip.m_value, 150.0);
        QCOMPARE(sch8->fld_ws_OtherFrgnInvInc_slip.m_value, 139.78);
        // Line 19 of the return, other income, shows the lump-sum pension benefits of box 22.
        TaxData_T3Ret &ret = *document.GetT3Ret();
        QCOMPARE(ret.fld_other_3.m_value, 340.5);
        // The recalculation also writes a description next to the amount; the first test shows
        // that it is cleared again when there is no amount.
        QVERIFY(!ret.fld_other_spec_3.m_value.IsEmpty());
    }

    // A carryover claimed against the regular tax lowers Schedule 11's tax, which the claim itself
    // depends on: the recalculation repeats its rounds until the return settles.
    void minimumTaxCarryoverSettlesInOneRecalculation()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        // Neither an estate nor a disability trust, so the flat 33% applies and the trust can be
        // subject to minimum tax.
        t3.fld_i903_904.m_value = -1;
        t3.fld_other_1.m_value = 100000.0;
        TaxData_Sch12 &sch12 = schedule12(document);
        sch12.fld_12680.m_value = 5000.0;

        QCOMPARE(document.CalculateAll(), 0);
        QCOMPARE(t3.fld_taxinc.m_value, 100000.0);
        QCOMPARE(schedule11(document).fld_AfterCredit.m_value, 33000.0);
        // 20.5% of 100000.
        QCOMPARE(sch12.fld_MinAmt.m_value, 20500.0);
        QVERIFY(!sch12.isSubjectMinimumTax());
        // What the regular tax leaves above the minimum amount, 33000 - 20500. The carryover of
        // 5000 fits into it and is claimed whole.
        QCOMPARE(sch12.fld_line70.m_value, 12500.0);
        QCOMPARE(sch12.fld_CryOvrApplied.m_value, 5000.0);
        QCOMPARE(schedule11(document).fld_11130.m_value, 5000.0);
        // 33000 less the claim of 5000, still above the minimum amount.
        QCOMPARE(t3.fld_fed_tax.m_value, 28000.0);

        // The first round works out the claim and the second carries it into Schedule 11's tax and
        // finds nothing more to change.
        QCOMPARE(document.RecalculationRounds(), 2);
        const QStringList settled = documentValues(document);
        // A settled return must be a fixed point: with no new entries the same values come out
        // again.
        QCOMPARE(document.CalculateAll(), 0);
        QCOMPARE(documentValues(document), settled);
    }

    // The law allows the carryover only up to the amount by which the regular tax exceeds the
    // minimum amount: a claim never makes the trust subject to minimum tax, and every return
    // settles in two rounds. Taxable income 100000 at 33% (33000), minimum amount 20500, line 97
    // 12500. A political contribution of 400 gives a credit of 300 after line 19 that line 92 does
    // not repeat: the room is then 12200.
    void carryoverClaimStopsAtTheRoom_data()
    {
        QTest::addColumn<double>("contribution");
        QTest::addColumn<double>("carryover");
        QTest::addColumn<double>("typed"); // line 98 with its box ticked; 0 for none
        QTest::addColumn<double>("investmentCredit");
        QTest::addColumn<double>("claim");
        QTest::addColumn<double>("federalTax");
        QTest::addColumn<bool>("subject");
        QTest::newRow("line 97 is the room") << 0.0 << 20000.0 << 0.0 << 0.0 << 12500.0 << 20500.0 << false;
        QTest::newRow("cut to the room") << 400.0 << 12500.0 << 0.0 << 0.0 << 12200.0 << 20500.0 << false;
        // 33000 - 300 - 10000 = 22700. A typed claim below the room is used as it is.
        QTest::newRow("typed within the room") << 400.0 << 12500.0 << 10000.0 << 0.0 << 10000.0 << 22700.0 << false;
        // A typed claim is no way around the limit: 12400 is cut to 12200, though its box is
        // ticked.
        QTest::newRow("typed above the room") << 400.0 << 12500.0 << 12400.0 << 0.0 << 12200.0 << 20500.0 << false;
        // Regular tax 33000 less 15000 is below the minimum amount without a claim.
        QTest::newRow("subject without a claim") << 0.0 << 5000.0 << 0.0 << 15000.0 << 0.0 << 20500.0 << true;
    }
    void carryoverClaimStopsAtTheRoom()
    {
        QFETCH(double, contribution);
        QFETCH(double, carryover);
        QFETCH(double, typed);
        QFETCH(double, investmentCredit);
        QFETCH(double, claim);
        QFETCH(double, federalTax);
        QFETCH(bool, subject);
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        t3.fld_i903_904.m_value = -1;
        t3.fld_other_1.m_value = 100000.0;
        TaxData_Sch11 &sch11 = schedule11(document);
        sch11.fld_11191.m_value = contribution;
        sch11.fld_11200.m_value = investmentCredit;
        TaxData_Sch12 &sch12 = schedule12(document);
        sch12.fld_12680.m_value = carryover;
        // The tick follows from the column: 0 leaves the claim to the recalculation, any other
        // amount is the preparer's own.
        sch12.fld_ws_overwrite_line71.m_value = typed > 0.0;
        sch12.fld_CryOvrApplied.m_value = typed;

        QCOMPARE(document.CalculateAll(), 0);
        QCOMPARE(sch12.fld_CryOvrApplied.m_value, claim);
        QCOMPARE(sch11.fld_11130.m_value, claim);
        // What is not claimed stays available, so the claim and this line together are the
        // carryover.
        QCOMPARE(sch12.fld_line72.m_value, carryover - claim);
        QCOMPARE(t3.fld_fed_tax.m_value, federalTax);
        QCOMPARE(sch12.isSubjectMinimumTax(), subject);
        QCOMPARE(document.RecalculationRounds(), 2);
        // Reaching a round limit is not the same as settling, so this is asked separately from the
        // number of rounds.
        QVERIFY(document.RecalculationSettled());

        const QStringList settled = documentValues(document);
        QCOMPARE(document.CalculateAll(), 0);
        QCOMPARE(documentValues(document), settled);
        // Starting from settled values takes two rounds as well, so the count does not depend on
        // what was there before.
        QCOMPARE(document.RecalculationRounds(), 2);
        IndividualTaxData::ValidationMessages messages;
        // Validation would report a return that did not settle; other messages on the return are
        // allowed here.
        document.Validate(0, messages);
        for (CString const &message : messages[FORM_T3RET])
            QVERIFY2(!message.m_str.contains(QLatin1String("did not settle")), qPrintable(message.m_str));
    }

    // Schedules 11 and 11A tell a graduated rate estate or a qualified disability trust by one
    // rule: the return's trust-type line code is 903 or 904. Taxable income 100000 and donations
    // of 1200 claimed: at graduated rates the income falls in the second bracket and the donations
    // above 200 are credited at 29%; at the flat rate both are at 33%.
    void graduatedRatesByOneRuleOnBothSchedules_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("otherType");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("graduated");
        QTest::newRow("graduated rate estate (903)") << 0 << false << "" << true;
        QTest::newRow("qualified disability trust (904)") << 1 << false << "" << true;
        QTest::newRow("neither answered (0)") << -1 << false << "" << false;
        QTest::newRow("other type 301") << -1 << true << "301" << false;
        QTest::newRow("other type 338, a SIFT trust") << -1 << true << "338" << false;
        // A trust type chosen from the other list wins over the estate's answer, which is still
        // there when the recalculation starts.
        QTest::newRow("other type 324 after the estate's answer") << 0 << true << "324" << false;
    }
    void graduatedRatesByOneRuleOnBothSchedules()
    {
        QFETCH(int, answer);
        QFETCH(bool, otherType);
        QFETCH(QString, code);
        QFETCH(bool, graduated);
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        t3.fld_i903_904.m_value = answer;
        t3.fld_ws_othertype.m_value = otherType;
        t3.fld_trust_code.m_value = code;
        t3.fld_other_1.m_value = 100000.0;
        auto &sch11a = *static_cast<TaxData_Sch11A *>(document.AddForm(FORM_SCH11A));
        sch11a.fld_11126.m_value = 1200.0;
        sch11a.fld_11125.m_value = 1200.0;
        TaxData_Sch11 &sch11 = schedule11(document);
        // The first recalculation after the answer may still see it; both schedules see the same.
        for (int recalculation = 1; recalculation <= 2; ++recalculation) {
            document.CalculateAll();
            // Schedule 11 has no flag to read, so its second-bracket income tells whether the
            // graduated rates were used.
            const bool sch11Graduated = sch11.fld_33_2.m_value != 0.0;
            QCOMPARE(sch11a.m_bGraduated, sch11Graduated);
            // Of the 1200 donated the first 200 are credited at a lower rate, so 1000 falls in one
            // of these two lines and 0 in the other.
            QCOMPARE(sch11a.fld_Pcnt29Amt.m_value, sch11Graduated ? 1000.0 : 0.0);
            QCOMPARE(sch11a.fld_Pcnt33Amt.m_value, sch11Graduated ? 0.0 : 1000.0);
        }
        // Checked after the second round of the loop, when an answer overruled by the other type
        // has been dealt with.
        QCOMPARE(t3.getTrustTypeLineCode() != 0, graduated);
        QCOMPARE(sch11.fld_33_2.m_value, graduated ? 100000.0 : 0.0);
    }

    // The basic exemption by the type of trust, unless the preparer keeps their own.
    void basicExemptionByTrustType_data()
    {
        QTest::addColumn<int>("trustType");
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<double>("exemption");
        QTest::addColumn<double>("line41");
        // Taxable income 200000.
        QTest::newRow("graduated rate estate") << 0 << false << 40000.0 << 160000.0;
        // 200000 - 177882; the exemption comes off before the minimum amount is worked out.
        QTest::newRow("qualified disability trust") << 1 << false << 177882.0 << 22118.0;
        QTest::newRow("other trust") << -1 << false << 0.0 << 200000.0;
        // The same type of trust as the row before last, so the tick alone makes the difference:
        // the typed 50000 is used.
        QTest::newRow("the preparer's own") << 1 << true << 50000.0 << 150000.0;
    }
    void basicExemptionByTrustType()
    {
        QFETCH(int, trustType);
        QFETCH(bool, overwrite);
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        t3.fld_i903_904.m_value = trustType;
        t3.fld_other_1.m_value = 200000.0;
        TaxData_Sch12 &sch12 = schedule12(document);
        sch12.fld_12260_overwrite.m_value = overwrite;
        // Typed in every row, but without the tick it must be replaced, also by 0 for a trust that
        // has no exemption.
        sch12.fld_12260.m_value = 50000.0;

        document.CalculateAll();
        QCOMPARE(sch12.fld_TaxYear.m_value.m_str, QString("2025"));
        QCOMPARE(sch12.fld_OrigTaxInc.m_value, 200000.0);
        QCOMPARE(sch12.fld_AdjTaxInc.m_value, 200000.0);
        QTEST(sch12.fld_12260.m_value, "exemption");
        QTEST(sch12.fld_12270.m_value, "line41");
        // A graduated rate estate whose tax year begins in 2025 is not subject to minimum tax.
        QCOMPARE(sch12.notSubjectToMinTax, trustType == 0);
    }

    // Whether the trust is subject by its type: a graduated rate estate only for a tax year begun
    // before 2024; some trusts of another type never; a SIFT trust never.
    void subjectToMinimumTaxByType_data()
    {
        QTest::addColumn<int>("trustType");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("notSubject");
        QTest::newRow("estate begun in 2025") << 0 << QDate(2025, 1, 1) << "" << true;
        // The last day before 2024, so one day decides: for an estate the start of the tax year
        // counts, not its end.
        QTest::newRow("estate begun in 2023") << 0 << QDate(2023, 12, 31) << "" << false;
        QTest::newRow("other trust") << -1 << QDate(2025, 1, 1) << "" << false;
        // Next to it, 300 is also a type from the other list but stays subject, so the single code
        // decides and not the list.
        QTest::newRow("other type 342") << -1 << QDate(2025, 1, 1) << "342" << true;
        QTest::newRow("other type 300") << -1 << QDate(2025, 1, 1) << "300" << false;
        QTest::newRow("SIFT trust") << -1 << QDate(2025, 1, 1) << "338" << true;
    }
    void subjectToMinimumTaxByType()
    {
        QFETCH(int, trustType);
        QFETCH(QDate, start);
        QFETCH(QString, code);
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        t3.fld_i903_904.m_value = trustType;
        t3.fld_start_date.m_value = start;
        // A row without a code leaves the other-type box alone, and the answer in the first column
        // decides.
        if (!code.isEmpty()) {
            t3.fld_ws_othertype.m_value = 1;
            t3.fld_trust_code.m_value = code;
        }
        document.CalculateAll();
        QTEST(schedule12(document).notSubjectToMinTax, "notSubject");
    }

    // Lines 76 to 78 take Schedule 11's credits below basic federal tax, which lower line 79.
    void creditsBelowBasicTaxComeFromSchedule11()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        t3.fld_i903_904.m_value = -1;
        t3.fld_other_1.m_value = 100000.0;
        TaxData_Sch11 &sch11 = schedule11(document);
        // A contribution of 400 gives a credit of 300; the 100 below is a credit already and is
        // taken as it stands.
        sch11.fld_11191.m_value = 400.0;
        sch11.fld_11210.m_value = 100.0;
        TaxData_Sch12 &sch12 = schedule12(document);

        document.CalculateAll();
        QCOMPARE(sch11.fld_11190.m_value, 300.0);
        QCOMPARE(sch12.fld_TCPolCntr.m_value, 300.0);
        QCOMPARE(sch12.fld_TCEnvTrst.m_value, 0.0);
        QCOMPARE(sch12.fld_TCLogging.m_value, 100.0);
        QCOMPARE(sch12.fld_basicFed.m_value, sch11.fld_BasicTax.m_value);
        // The basic tax less all three credits, 300 + 0 + 100.
        QCOMPARE(sch12.fld_TCTotalFed.m_value, sch12.fld_basicFed.m_value - 400.0);

        // Without Schedule 11 they are 0.
        document.RemoveForm(&sch11);
        document.CalculateAll();
        // The amounts depend on a form that is gone, so the 300 and the 100 must not stay behind.
        QCOMPARE(sch12.fld_TCPolCntr.m_value + sch12.fld_TCEnvTrst.m_value + sch12.fld_TCLogging.m_value, 0.0);
    }

    // Schedule 1A runs before Schedule 1: its 0% gains come off Schedule 1 and each chart's gains
    // join lines 1032, 1042 and 1052; Schedule 12 takes lines 1512 plus 1522 and line 1513. Without
    // Schedule 1A, Schedule 1's four are 0 and Schedule 12's lines are typed again.
    void giftsOfSchedule1AReachSchedules1And12()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        auto *sch1 = static_cast<TaxData_Sch1 *>(document.AddForm(FORM_SCH1));
        auto *sch1a = static_cast<TaxData_Sch1A *>(document.AddForm(FORM_SCH1A));
        QVERIFY(sch1 && sch1a);
        sch1a->fld_share_disposition_1.m_value = 1000.0;
        sch1a->fld_share_costbase_1.m_value = 400.0;
        sch1a->fld_share_outlays_1.m_value = 100.0;
        // Part of the 1000 received was a gift: the gain is 1000 - 400 - 100 = 500, and 250 / 1000
        // of it is 125.
        sch1a->fld_share_eligibleamt_1.m_value = 250.0;
        sch1a->fld_bond_disposition_2.m_value = 300.0;
        sch1a->fld_bond_costbase_2.m_value = 200.0;
        // The gain is 300 - 200 = 100, and a third of it, 33.33, belongs to the gift.
        sch1a->fld_bond_eligibleamt_2.m_value = 100.0;
        sch1a->fld_land_disposition_6.m_value = 100.0;
        sch1a->fld_land_costbase_6.m_value = 50.0;
        sch1a->fld_1513.m_value = 50.0;
        TaxData_Sch12 &sch12 = schedule12(document);

        QCOMPARE(document.CalculateAll(), 0);
        QCOMPARE(sch1a->fld_1512.m_value, 125.0);
        // 125 from the shares and 33.33 from the bonds, rounded chart by chart.
        QCOMPARE(sch1->fld_ZeroIncRateAmt.m_value, 158.33);
        // Schedule 1 takes the full gain of each chart here and lowers it separately by the 0%
        // amount.
        QCOMPARE(sch1->m_sch1AAmountFor1032, 500.0);
        QCOMPARE(sch1->m_sch1AAmountFor1042, 100.0);
        QCOMPARE(sch1->m_sch1AAmountFor1052, 50.0);
        QCOMPARE(sch1->fld_1032.m_value, 500.0);
        QCOMPARE(sch1->fld_1042.m_value, 100.0);
        QCOMPARE(sch1->fld_1052.m_value, 50.0);
        QCOMPARE(sch12.fld_Line5.m_value, 158.33);
        QCOMPARE(sch12.fld_F1513Sch1A.m_value, 50.0);
        // Marks a line whose value came from another form. The mark has to go when that form does,
        // or the user's own amount would look like a calculated one.
        QVERIFY(sch12.fld_Line5.m_setByRecalc);
        QVERIFY(sch12.fld_F1513Sch1A.m_setByRecalc);

        document.RemoveForm(sch1a);
        // Typed after the schedule is gone: the recalculation must leave it, while the lines on
        // Schedule 1 go back to 0.
        sch12.fld_Line5.m_value = 700.0;
        document.CalculateAll();
        QCOMPARE(sch1->fld_ZeroIncRateAmt.m_value, 0.0);
        QCOMPARE(sch1->m_sch1AAmountFor1032 + sch1->m_sch1AAmountFor1042 + sch1->m_sch1AAmountFor1052, 0.0);
        QCOMPARE(sch1->fld_1032.m_value, 0.0);
        QCOMPARE(sch12.fld_Line5.m_value, 700.0);
        QVERIFY(!sch12.fld_Line5.m_setByRecalc);
    }

    // Schedule 3 takes Schedules 1 and 2 and the return's lines 18 and 34, Schedule 4 its lines 5
    // and 6 with the return's investment lines and Schedule 8's dividends.
    void eligibleGainsAndCumulativeNetInvestmentLoss()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        auto *sch1 = static_cast<TaxData_Sch1 *>(document.AddForm(FORM_SCH1));
        auto *sch2 = static_cast<TaxData_Sch2 *>(document.AddForm(FORM_SCH2));
        auto *sch3 = static_cast<TaxData_Sch3 *>(document.AddForm(FORM_SCH3));
        auto *sch4 = static_cast<TaxData_Sch4 *>(document.AddForm(FORM_SCH4));
        auto *sch8 = static_cast<TaxData_Sch8 *>(document.AddForm(FORM_SCH8));
        QVERIFY(sch1 && sch2 && sch3 && sch4 && sch8);
        sch1->fld_ws_SmCorp_disposition_1.m_value = 3000.0;
        sch1->fld_ws_SmCorp_costbase_1.m_value = 1000.0;
        sch1->fld_ws_Shares_disposition_1.m_value = 1000.0;
        sch2->fld_2351.m_value = 700.0;
        sch2->fld_2352.m_value = 200.0;
        // Joins the balance of the two lines above: 700 - 200 + 300 = 800.
        sch2->fld_2321.m_value = 300.0;
        t3.fld_netcap_loss.m_value = 40.0;
        t3.fld_allow_bil.m_value = 60.0;
        sch8->fld_ws_8110_other.m_value = 10.01;
        sch8->fld_ws_8120_other.m_value = 1000.0;
        sch8->fld_8190.m_value = 25.0;
        // Lines the recalculation sets, with stale values.
        sch3->fld_partEligibleCC.m_value = 9.0;
        sch4->fld_netRental.m_value = 9.0;

        QCOMPARE(document.CalculateAll(), 0);
        // Makes sure that there is a gain, since the comparison that follows would also pass with
        // 0 on both sides.
        QVERIFY(sch1->fld_1012.m_value > 0.0);
        QCOMPARE(sch3->fld_partEligibleCC.m_value, sch1->fld_1012.m_value + sch1->fld_1022.m_value);
        QCOMPARE(sch3->fld_part1TotalTaxableCC.m_value, sch1->fld_1220.m_value);
        QCOMPARE(sch3->fld_part1TotalSch2.m_value, 800.0);
        QCOMPARE(sch3->fld_part1NetCC.m_value, 40.0);
        QCOMPARE(sch3->fld_AllowableBIL.m_value, 60.0);
        QCOMPARE(sch3->fld_part1Subtotal_1.m_value, sch3->fld_partEligibleCC.m_value + 800.0);
        QVERIFY(sch3->fld_partEligibleCC.m_setByRecalc);

        // Schedule 4 reads two lines of Schedule 3, so that schedule has to be finished first
        // within the round.
        QCOMPARE(sch4->fld_taxableCC.m_value, sch3->fld_part1TotalTaxableCC.m_value);
        QCOMPARE(sch4->fld_amtLine6Sch3.m_value, sch3->fld_part1QualifyTaxableCC.m_value);
        QCOMPARE(sch4->fld_CarryCharge.m_value, 25.0);
        QCOMPARE(sch4->fld_line1Sch8.m_value, 10.01);
        // 10.01 x 1.15 = 11.5115, rounded to cents. The dividend itself is kept beside it without
        // the gross-up.
        QCOMPARE(sch4->fld_taxableNoneEligible.m_value, 11.51);
        QCOMPARE(sch4->fld_line2Sch8.m_value, 1000.0);
        // Eligible dividends have the larger gross-up: 1000 x 1.38.
        QCOMPARE(sch4->fld_taxableFromEligible.m_value, 1380.0);
        QCOMPARE(sch4->fld_foreignInvestment.m_value, t3.fld_foreign_inv.m_value);
        QCOMPARE(sch4->fld_otherInvestment.m_value, t3.fld_other_inv.m_value);
        // The return has no rental statement, so the stale 9 must give way to 0.
        QCOMPARE(sch4->fld_netRental.m_value, 0.0);
        QCOMPARE(sch4->fld_investmentNetRentalLoss.m_value, 0.0);
        QVERIFY(sch4->fld_CarryCharge.m_setByRecalc);

        StruT3FedDataCluster cluster;
        document.FillFedDataCluster(cluster);
        QCOMPARE(cluster.pSch3, sch3);

        // Without the source forms, their lines are 0.
        document.RemoveForm(sch1);
        document.RemoveForm(sch2);
        document.RemoveForm(sch3);
        document.RemoveForm(sch8);
        document.CalculateAll();
        QCOMPARE(sch4->fld_taxableCC.m_value, 0.0);
        QCOMPARE(sch4->fld_amtLine6Sch3.m_value, 0.0);
        // Schedule 4 itself stays and is calculated again; with its sources gone it must not show
        // their last amounts.
        QCOMPARE(sch4->fld_line1Sch8.m_value + sch4->fld_line2Sch8.m_value, 0.0);
    }

    // Form T1055 takes Schedule 1's net capital loss on line 13 and gives the return its line 20;
    // Schedule 3 adds its gains on qualified property to line 1 and its line 25 to line 5.
    void deemedDispositionsReachTheReturnAndSchedule3()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        // Stale, and without the form nothing else would clear it: this is the case of a return
        // whose form was removed earlier.
        t3.fld_deemed_disp.m_value = 55.0;
        QCOMPARE(document.CalculateAll(), 0);
        QCOMPARE(t3.fld_deemed_disp.m_value, 0.0);

        auto *sch1 = static_cast<TaxData_Sch1 *>(document.AddForm(FORM_SCH1));
        auto *sch3 = static_cast<TaxData_Sch3 *>(document.AddForm(FORM_SCH3));
        auto *t1055 = static_cast<TaxData_T1055 *>(document.AddForm(FORM_T1055));
        QVERIFY(sch1 && sch3 && t1055);
        sch1->fld_ws_Shares_disposition_1.m_value = 1000.0;
        // A loss of 4800, of which half, 2400, is the net capital loss of the year.
        sch1->fld_ws_Shares_costbase_1.m_value = 5800.0;
        t1055->fld_bizSharesDisp_1.m_value = 300.0;
        t1055->fld_farmSharesDisp_1.m_value = 200.0;
        t1055->fld_mutualSharesDisp_1.m_value = 3500.0;
        t1055->fld_55820.m_value = 1200.0;
        // Typed, but the line belongs to the recalculation and is replaced.
        t1055->fld_55310.m_value = 1.0;

        document.CalculateAll();
        QVERIFY(sch1->fld_1220.m_value < 0.0);
        // Schedule 1 holds a loss as a negative amount and this form wants it positive, hence the
        // change of sign.
        QCOMPARE(t1055->fld_55310.m_value, -sch1->fld_1220.m_value);
        QVERIFY(t1055->fld_55310.m_setByRecalc);
        // Line 12 (2000) less the loss of Schedule 1.
        QCOMPARE(t1055->fld_55320.m_value, std::max(0.0, 2000.0 - t1055->fld_55310.m_value));
        QCOMPARE(t3.fld_deemed_disp.m_value, t1055->fld_55420.m_value);
        // 300 + 200 from the business and farm shares; the 3500 of the third group is no qualified
        // property and is left out.
        QCOMPARE(sch3->fld_partEligibleCC.m_value, sch1->fld_1012.m_value + sch1->fld_1022.m_value + 500.0);
        QCOMPARE(sch3->fld_part1TotalTaxableCC.m_value, sch1->fld_1220.m_value + 1200.0);

        // Without Schedule 1, line 13 is 0.
        document.RemoveForm(sch1);
        document.CalculateAll();
        QCOMPARE(t1055->fld_55310.m_value, 0.0);
        // No loss is left to take off, so the whole 2000 reaches the return.
        QCOMPARE(t1055->fld_55420.m_value, 2000.0);
        QCOMPARE(t3.fld_deemed_disp.m_value, 2000.0);
        QCOMPARE(sch3->fld_partEligibleCC.m_value, 500.0);
        QCOMPARE(sch3->fld_part1TotalTaxableCC.m_value, 1200.0);
    }

    // Form T3A is filled after the passes from the return and Schedule 1, and calculated.
    void lossCarrybackIsFilledFromTheReturn()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        auto *t3a = static_cast<TaxData_T3A *>(document.AddForm(FORM_T3A));
        auto *sch1 = static_cast<TaxData_Sch1 *>(document.AddForm(FORM_SCH1));
        QVERIFY(t3a && sch1);
        // Gives a net capital loss of half of 4800, the amount that can be carried back.
        sch1->fld_ws_Shares_disposition_1.m_value = 1000.0;
        sch1->fld_ws_Shares_costbase_1.m_value = 5800.0;
        t3.fld_netcap_loss.m_value = 40.0;
        t3a->fld_66380.m_value = 100.0;
        QCOMPARE(document.CalculateAll(), 0);
        QVERIFY(sch1->fld_1220.m_value < 0.0);
        QCOMPARE(t3a->fld_AvailCapLoss.m_value, -sch1->fld_1220.m_value);
        // The 100 typed above is used in an earlier year and comes off what is left to carry.
        QCOMPARE(t3a->fld_LeftoverCapLoss.m_value, -sch1->fld_1220.m_value - 100.0);
        QCOMPARE(t3a->fld_loss_CapOtherYears.m_value, 40.0);
        // The form works from dates and a year of its own, which are copied from the return's
        // period.
        QCOMPARE(t3a->m_yearEndDate, t3.fld_end_date.m_value);
        QCOMPARE(t3a->fld_Year.m_value.m_str, QString("2025"));
    }

    // A rental loss is an investment expense on line 6 only; rental income is line 19 only.
    void rentalIncomeOrLossOnSchedule4_data()
    {
        // The same net rent goes to one of two lines by its sign, and the other must be 0. A loss
        // is shown as a positive expense.
        QTest::addColumn<double>("netRental");
        QTest::addColumn<double>("line6");
        QTest::addColumn<double>("line19");
        QTest::newRow("loss") << -300.0 << 300.0 << 0.0;
        QTest::newRow("income") << 300.0 << 0.0 << 300.0;
        QTest::newRow("nothing") << 0.0 << 0.0 << 0.0;
    }
    void rentalIncomeOrLossOnSchedule4()
    {
        QFETCH(double, netRental);
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        auto *sch4 = static_cast<TaxData_Sch4 *>(document.AddForm(FORM_SCH4));
        QVERIFY(sch4);
        t3.fld_net_rental.m_value = netRental;
        // Calls the single step: a full recalculation would first set net rental income to 0, as
        // this return has no rental statement.
        takeCumulativeNetInvestmentLoss(document, t3);
        QTEST(sch4->fld_investmentNetRentalLoss.m_value, "line6");
        QTEST(sch4->fld_netRental.m_value, "line19");
    }

    // Form T2038's claim (amount 15) is Schedule 11's line 28 and its refund N the return's line 88,
    // the claim held to amount I also for a trust under minimum tax; without the form line 88 is 0
    // and line 28 is typed.
    void investmentTaxCreditReachesSchedule11AndLine88_data()
    {
        QTest::addColumn<int>("trustType");
        QTest::addColumn<bool>("subject");
        QTest::newRow("graduated rate estate") << 0 << false;
        QTest::newRow("under minimum tax") << -1 << true;
    }
    void investmentTaxCreditReachesSchedule11AndLine88()
    {
        QFETCH(int, trustType);
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        // The income is set so that this decides the last column. At the flat rate, 9900 of tax
        // less the 8500 claimed is below 20.5% of 30000, which makes the trust subject; the estate
        // is not subject by its type.
        t3.fld_i903_904.m_value = trustType;
        t3.fld_other_1.m_value = 30000.0;
        auto &t2038 = *static_cast<TaxData_T2038New *>(document.AddForm(FORM_T2038));
        t2038.fld_6712.m_value = 100000; // A 15,000 + 500 + 1,500 + 2,000
        t2038.fld_6715.m_value = 10000;
        t2038.fld_6725.m_value = 500;
        t2038.fld_6714.m_value = 20000;
        t2038.fld_ws_6717_other.m_value = 20000; // F 3,000 + 1,500 + 1,100 + 500
        t2038.fld_ws_67175_other.m_value = 5000;
        t2038.fld_6718_salary_1.m_value = 11000;
        t2038.fld_67184.m_value = 1000;
        t2038.fld_67185.m_value = 2000;
        t2038.fld_col_1.m_value = 3000; // G 28,000
        // Comes off the total: 19,000 + 6,100 + 3,000 - 100 = 28,000.
        t2038.fld_col_4.m_value = 100;
        t2038.fld_F40600.m_value = 9000; // H and I 8,500
        // Lowers the 9000 of tax to 8500, the most that can be claimed, which is less than the
        // 28,000 available.
        t2038.fld_F41000.m_value = 500;
        t2038.fld_F405S1.m_value = 0;
        t2038.fld_Line59FromT691.m_value = 8000; // K 500, which would limit the claim under minimum tax
        TaxData_Sch11 &sch11 = schedule11(document);
        // Typed, and replaced by the claim while the form is in the return; after the form is
        // removed the same 123 must stay.
        sch11.fld_11200.m_value = 123.0;

        QCOMPARE(document.CalculateAll(), 0);
        QTEST(schedule12(document).isSubjectMinimumTax(), "subject");
        QCOMPARE(t2038.fld_LessFandI.m_value, 500.0);
        // The whole 8500 in both rows: the 500 above does not limit the claim of the trust under
        // minimum tax.
        QCOMPARE(t2038.fld_ITC_claim.m_value, 8500.0);
        QCOMPARE(sch11.fld_11200.m_value, 8500.0);
        QVERIFY(sch11.fld_11200.m_setByRecalc);
        QCOMPARE(t2038.fld_ITC_refund.m_value, 7560.0);
        // The refund goes straight to the return, while the claim goes through Schedule 11 and
        // lowers the tax there.
        QCOMPARE(t3.fld_ref_inv_credit.m_value, 7560.0);

        document.RemoveForm(&t2038);
        sch11.fld_11200.m_value = 123.0;
        document.CalculateAll();
        QCOMPARE(t3.fld_ref_inv_credit.m_value, 0.0);
        QCOMPARE(sch11.fld_11200.m_value, 123.0);
        // With the form gone the line is open to typing again, so its mark is taken off.
        QVERIFY(!sch11.fld_11200.m_setByRecalc);
    }

    // Form T2043's total credit 5D is the return's line 920; without the form, 0.
    void fuelChargeCreditReachesLine920()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        auto &t2043 = *static_cast<TaxData_T2043 *>(document.AddForm(FORM_T2043));
        t2043.fld_67063.m_value = 137400.0; // 2E 343.50
        // Added to the farm credit together with the 50 below: 343.50 + 100 + 50 = 493.50.
        t2043.fld_67079.m_value = 100.0;
        t2043.fld_67082.m_value = 50.0;
        t2043.fld_part4_4A.m_value = 30.0; // cleared: the box is not ticked

        QCOMPARE(document.CalculateAll(), 0);
        QCOMPARE(t2043.fld_TotalFarmCredit.m_value, 343.5);
        QCOMPARE(t2043.fld_part4_4A.m_value, 0.0);
        // The 30 typed in part 4 is not in this total, so it was cleared before the parts were
        // added.
        QCOMPARE(t2043.fld_part5_5D.m_value, 493.5);
        QCOMPARE(t3.fld_fuel_charge.m_value, 493.5);

        document.RemoveForm(&t2043);
        document.CalculateAll();
        QCOMPARE(t3.fld_fuel_charge.m_value, 0.0);
    }

    // Form T184 works from this round's taxable income and federal tax payable, and its total
    // refund is the return's line 89; without the form, 0.
    void capitalGainsRefundReachesLine89()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        t3.fld_other_1.m_value = 100000.0;
        auto &t184 = *static_cast<TaxData_T184 *>(document.AddForm(FORM_T184));
        t184.fld_84000.m_value = 60000.0;
        t184.fld_84001.m_value = 5000.0;
        t184.fld_84007.m_value = 500000.0;
        t184.fld_84015.m_value = 50000.0;
        t184.fld_MBTaxPayable.m_value = 9000.0; // typed: this build has no Manitoba plug-in
        // Stale, as is the line below: the refund would be worked out from a wrong income if the
        // form ran before they were replaced.
        t184.fld_TaxableIncome.m_value = 1.0;
        t184.fld_LineC.m_value = 1.0;

        QCOMPARE(document.CalculateAll(), 0);
        // The allocations must not have used up the income, or the next comparison could pass with
        // 0 on both sides.
        QVERIFY(t3.fld_taxinc.m_value > 0.0);
        QCOMPARE(t184.fld_TaxableIncome.m_value, t3.fld_taxinc.m_value);
        // Ties the form to Schedule 11's final figure, so the form has to be calculated after that
        // schedule.
        QCOMPARE(t184.fld_LineC.m_value, schedule11(document).fld_FedTaxPayable.m_value);
        QVERIFY(t184.fld_LineC.m_setByRecalc);
        QVERIFY(t184.fld_84307.m_value > 0.0); // the Manitoba section of a Manitoba trust
        // A provincial manager would supply this amount; none is loaded, so the typed one is kept.
        QCOMPARE(t184.fld_MBTaxPayable.m_value, 9000.0);
        QVERIFY(t184.fld_totalCCRefund.m_value > t184.fld_84050.m_value);
        QCOMPARE(t3.fld_capgain_refund.m_value, t184.fld_totalCCRefund.m_value);

        document.RemoveForm(&t184);
        document.CalculateAll();
        QCOMPARE(t3.fld_capgain_refund.m_value, 0.0);
    }

    // Form T1098's line 3 is the return's line 881; its recapture and labour requirements addition
    // stay the preparer's to type on Schedule 11.
    void cleanTechnologyCreditReachesLine881()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        TaxData_Sch11 &sch11 = schedule11(document);
        QCOMPARE(sch11.fld_11101.m_value, 0.0);
        QCOMPARE(sch11.fld_11102.m_value, 0.0);
        // Typed by the preparer and different from the form's recapture of 1500, which shows that
        // the form does not write to this line.
        sch11.fld_11101.m_value = 20.0;
        auto &t1098 = *static_cast<TaxData_T1098 *>(document.AddForm(FORM_T1098));
        t1098.fld_cap_cost_1.m_value = 12000;
        t1098.fld_adj_1.m_value = 500;
        t1098.fld_asst_repaid_1.m_value = 2000;
        t1098.fld_spec_pct_1.m_value = 30;
        // 20% of it is 246.914, so the second property brings in the rounding to cents.
        t1098.fld_cap_cost_2.m_value = 1234.57;
        t1098.fld_spec_pct_2.m_value = 20;
        t1098.fld_p1_line2.m_value = 100;
        t1098.fld_p2_recapture_1.m_value = 1500;
        t1098.fld_p4_8800.m_value = 1;
        t1098.fld_p4_no_days.m_value = 10;
        t1098.fld_p4_wage_tax.m_value = 150;
        t1098.fld_p4_8886.m_value = 2250;

        QCOMPARE(document.CalculateAll(), 0);
        QCOMPARE(t1098.fld_8884.m_value, 3346.91);
        // The credit alone goes to the return, without the recapture and the labour addition
        // below.
        QCOMPARE(t3.fld_881.m_value, 3346.91);
        QCOMPARE(t1098.fld_8885.m_value, 1500.0);
        // The part 4 amounts are compared to show that they are worked out on the form, though
        // they go no further.
        QCOMPARE(t1098.fld_p4_wage_tax.m_value, 150.0);
        QCOMPARE(t1098.fld_p4_8886.m_value, 2250.0);
        QCOMPARE(sch11.fld_11101.m_value, 20.0);
        QCOMPARE(sch11.fld_11102.m_value, 0.0);

        document.RemoveForm(&t1098);
        document.CalculateAll();
        QCOMPARE(t3.fld_881.m_value, 0.0);
    }

    // Lines 5 and 6 are the preparer's while the return has no Schedule 1A; line 1 is the return's
    // taxable capital gains, line 23 its dividend gross-up.
    void minimumTaxCapitalGainsAndGrossUp()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        TaxData_Sch12 &sch12 = schedule12(document);
        sch12.fld_Line5.m_value = 1000.0;
        sch12.fld_F1513Sch1A.m_value = 400.0;
        // This line and the next belong to the recalculation, unlike the two above, so the 777 has
        // to disappear.
        sch12.fld_TaxCapGain.m_value = 777.0;
        sch12.fld_GrossUpDiv.m_value = 777.0;
        auto &sch8 = *static_cast<TaxData_Sch8 *>(document.AddForm(FORM_SCH8));
        sch8.fld_ws_8120_other.m_value = 1000.0;

        document.CalculateAll();
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        QCOMPARE(sch12.fld_TaxCapGain.m_value, t3.fld_taxable_capgain.m_value);
        QCOMPARE(sch12.fld_GrossUpDiv.m_value, t3.fld_gross_div.m_value);
        // 38% of the 1000 of eligible dividends.
        QCOMPARE(sch12.fld_GrossUpDiv.m_value, 380.0);
        QCOMPARE(sch12.fld_Line5.m_value, 1000.0);
        QCOMPARE(sch12.fld_F1513Sch1A.m_value, 400.0);
        QCOMPARE(sch12.fld_Line7_A.m_value, 600.0);
        // 30% of the 600.
        QCOMPARE(sch12.fld_Line7.m_value, 180.0);
        QCOMPARE(sch12.fld_12030.m_value, 180.0);
    }

    // Form T2000 is calculated with the return, its typed negative amounts first made 0.
    void shareAgreementTaxIsCalculatedWithTheReturn()
    {
        IndividualTaxData document(&m_loader);
        makeTrustReturn(document);
        auto &t2000 = *static_cast<TaxData_T2000 *>(document.AddForm(FORM_T2000));
        t2000.fld_B_1.m_value = 1000.0;
        // Set to 0 before the tax is worked out, so a negative entry cannot lower the sum of 1000.
        t2000.fld_E_3.m_value = -50.0;
        t2000.fld_PayOnAcct.m_value = 4.0;
        QCOMPARE(document.CalculateAll(), 0);
        QCOMPARE(t2000.fld_E_3.m_value, 0.0);
        // 1% of 1000.
        QCOMPARE(t2000.fld_2411.m_value, 10.0);
        // The 10 of tax less the 4 already paid.
        QCOMPARE(t2000.fld_BalOrRef.m_value, 6.0);
        // The trust's identification, never the plan's.
        QCOMPARE(t2000.fld_TrustName.m_value.m_str, QString("Birch Estate"));
        QVERIFY(t2000.fld_trust_name.m_value.m_str.isEmpty());
    }

    void emptyDocumentIsLeftAlone()
    {
        // The document exists but no return was started in it. The recalculation must not make any
        // form, not even the summary or a Schedule 11, and filling the trust's own slips answers
        // -1.
        IndividualTaxData document(&m_loader);
        QCOMPARE(document.CalculateAll(), 0);
        QVERIFY(document.Forms().empty());
        QCOMPARE(document.AutoFillIssuingT3Slips(), -1);
    }
};

QTEST_GUILESS_MAIN(TestRecalc)
#include "tst_recalc.moc"
