// The ordered passes of a trust return's recalculation and the credit step after them. Each is a
// list of steps in their fixed order; a step finds its forms through the document and writes the
// amounts other forms feed into the return. A form joins the recalculation with its steps here.
//
// Where the return does not hold a source form, the return's line that the form feeds is 0.
//
// A step writes a line through setByRecalc, which marks it: the line's page then shows it
// read-only, so that no amount typed there is lost to the next round. A line a step only raises
// to what the slips give (tax deducted, Schedule 8's carrying charges) keeps a larger typed amount
// and stays open; a line under an override box is written, and so closed, only while the box is
// unticked.
#include "core/IndividualTaxData.h"

#include "calc/RecalcSteps.h"
#include "core/TaxObjVisitors.h"
#include "plugins/T2AllProvTaxMgr.h"
#include "returnfile/ReturnFileFormat.h"

#include "ftc/TaxData_ForeignTaxCredit.h"
#include "provincial/StruT3FedDataCluster.h"
#include "sch1/TaxData_Sch1.h"
#include "sch10/TaxData_Sch10.h"
#include "sch11/TaxData_Sch11.h"
#include "sch11a/TaxData_Sch11A.h"
#include "sch12/TaxData_Sch12.h"
#include "sch1a/TaxData_Sch1A.h"
#include "sch2/TaxData_Sch2.h"
#include "sch3/TaxData_Sch3.h"
#include "sch4/TaxData_Sch4.h"
#include "sch7/TaxData_Sch7.h"
#include "sch8/TaxData_Sch8.h"
#include "sch9/TaxData_Sch9.h"
#include "sift/TaxData_CHRTS_SIFT.h"
#include "t1055/TaxData_T1055.h"
#include "t1098/TaxData_T1098.h"
#include "t184/TaxData_T184.h"
#include "t2038/TaxData_T2038New.h"
#include "t2043/TaxData_T2043.h"
#include "t2042/TaxData_T2042New.h"
#include "t2121/TaxData_T2121New.h"
#include "t2125/TaxData_T2125_New.h"
#include "t3a/TaxData_T3A.h"
#include "t3ret/SlipTotals.h"
#include "t3ret/TaxData_T3Ret.h"
#include "t776/TaxData_T776New.h"

#include <QObject>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kZeroTolerance = 0.009;

// A form a step adds in the middle of a round: it gets the trust's identification at once, having
// missed the round's identification step. Null when this build cannot make the form.
CTaxData_Form *addFormInRound(IndividualTaxData &document, ENUMTYPE_FORM formId)
{
    CTaxData_Form *made = document.AddForm(formId);
    if (made)
        CT2FormSetBasicInfoObj(document).VisitForm(*made);
    return made;
}

// --- Pass 1: slips, capital schedules and statements ----------------------------------------------

// Other income and income tax deducted from the received slips.
void takeSlipTotals(STRU_SLIPDATA_CALCULATION const &slips, TaxData_T3Ret &t3)
{
    setByRecalc(t3.fld_other_3) = slips.otherIncome;
    if (slips.otherIncome >= kZeroTolerance)
        setByRecalc(t3.fld_other_spec_3).m_value = QObject::tr("other income from tax slips");
    else
        setByRecalc(t3.fld_other_spec_3).m_value.Empty();
    if (slips.taxDeducted > t3.fld_tax_deducted.m_value)
        t3.fld_tax_deducted.m_value = slips.taxDeducted;
}

// Form T2038, investment tax credit: its three steps, the claim limited to amount I (whether or
// not the trust is under minimum tax); the refund N is the return's refundable credit (line 88).
// The claim goes to Schedule 11 in pass 3.
void takeInvestmentTaxCredit(IndividualTaxData const &document, TaxData_T3Ret &t3)
{
    TaxData_T2038New *t2038 = recalcForm<TaxData_T2038New>(document, FORM_T2038);
    if (!t2038) {
        setByRecalc(t3.fld_ref_inv_credit).m_value = 0.0;
        return;
    }
    t2038->CalculateToLineC();
    t2038->CalculateToLineD();
    t2038->CalculateToEnd(false);
    setByRecalc(t3.fld_ref_inv_credit).m_value = t2038->fld_ITC_refund.m_value;
}

// Form T1055, deemed dispositions, after Schedule 1: its line 13 is Schedule 1's net capital
// loss, and its line 20 the return's deemed dispositions.
void takeDeemedDispositions(IndividualTaxData const &document, TaxData_T3Ret &t3)
{
    TaxData_T1055 *t1055 = recalcForm<TaxData_T1055>(document, FORM_T1055);
    if (!t1055) {
        setByRecalc(t3.fld_deemed_disp).m_value = 0.0;
        return;
    }
    TaxData_Sch1 const *sch1 = recalcForm<TaxData_Sch1>(document, FORM_SCH1);
    setByRecalc(t1055->fld_55310).m_value = sch1 ? sch1->getGainOrLoss(false) : 0.0;
    t1055->Calculate();
    setByRecalc(t3.fld_deemed_disp).m_value = t1055->fld_55420.m_value;
}

// The gross and net incomes of the statements of one or more kinds, added up unrounded.
struct StatementIncomes {
    double gross = 0.0;
    double net = 0.0;
};

// Calculates each statement of the form id in the order of the form list and adds its gross and
// net income lines to the sums. Every income statement's step is one or two of these calls.
template <class Statement>
void addStatementIncomes(IndividualTaxData const &document, ENUMTYPE_FORM formId, CFloatField Statement::*gross,
                         CFloatField Statement::*net, StatementIncomes &sums)
{
    for (CTaxData_Form *form : document.GetFormsByID(formId)) {
        if (!form)
            continue;
        auto &statement = static_cast<Statement &>(*form);
        statement.Calculate01();
        sums.gross += (statement.*gross).m_value;
        sums.net += (statement.*net).m_value;
    }
}

// The rental statements T776, in list order, before the other statements: their gross and net
// incomes are the return's rental income.
void takeRentalStatements(IndividualTaxData const &document, TaxData_T3Ret &t3)
{
    StatementIncomes rental;
    addStatementIncomes(document, FORM_T776, &TaxData_T776New::fld_property_total_income, &TaxData_T776New::fld_9946,
                        rental);
    setByRecalc(t3.fld_total_rental).m_value = rental.gross;
    setByRecalc(t3.fld_net_rental).m_value = rental.net;
}

// The farming statements T2042, then the fishing statements T2121, each kind in list order: their
// gross and net incomes are the return's farming and fishing income.
void takeFarmingAndFishingStatements(IndividualTaxData const &document, TaxData_T3Ret &t3)
{
    StatementIncomes farmingAndFishing;
    addStatementIncomes(document, FORM_T2042, &TaxData_T2042New::fld_inc_34, &TaxData_T2042New::fld_9946,
                        farmingAndFishing);
    addStatementIncomes(document, FORM_T2121, &TaxData_T2121New::fld_inc_a, &TaxData_T2121New::fld_9946,
                        farmingAndFishing);
    setByRecalc(t3.fld_total_farm).m_value = farmingAndFishing.gross;
    setByRecalc(t3.fld_net_farm).m_value = farmingAndFishing.net;
}

// The business statements T2125, in list order, after the rental, farming and fishing ones: their
// gross and net incomes are the return's business income.
void takeBusinessStatements(IndividualTaxData const &document, TaxData_T3Ret &t3)
{
    StatementIncomes business;
    addStatementIncomes(document, FORM_T2125, &TaxData_T2125_New::fld_8299, &TaxData_T2125_New::fld_9946, business);
    setByRecalc(t3.fld_total_busi).m_value = business.gross;
    setByRecalc(t3.fld_net_busi).m_value = business.net;
}

// Schedule 12's lines 5 and 6 from Schedule 1A: the gains on gifts of listed securities
// eligible for the 0% inclusion rate (lines 1512 and 1522) and the deemed gains on flow-through
// shares (line 1513).
void takeGiftsForMinimumTax(IndividualTaxData const &document, TaxData_Sch1A const &sch1a)
{
    TaxData_Sch12 *sch12 = recalcForm<TaxData_Sch12>(document, FORM_SCH12);
    if (!sch12)
        return;
    setByRecalc(sch12->fld_Line5) = sch1a.fld_1512.m_value + sch1a.fld_1522.m_value;
    setByRecalc(sch12->fld_F1513Sch1A).m_value = sch1a.fld_1513.m_value;
}

// Schedule 12's taxable capital gains (line 1) are the return's. Lines 5 and 6 come from Schedule
// 1A (takeGiftsForMinimumTax) and are typed in a return without one.
void takeMinimumTaxCapitalGains(IndividualTaxData const &document, TaxData_T3Ret const &t3)
{
    if (TaxData_Sch12 *sch12 = recalcForm<TaxData_Sch12>(document, FORM_SCH12))
        setByRecalc(sch12->fld_TaxCapGain).m_value = t3.fld_taxable_capgain.m_value;
}

// --- Pass 2: income --------------------------------------------------------------------------------

// Schedule 3, the eligible taxable capital gains, from Schedules 1 and 2, form T1055 and the
// return.
void takeEligibleCapitalGains(IndividualTaxData const &document, TaxData_T3Ret const &t3)
{
    TaxData_Sch3 *sch3 = recalcForm<TaxData_Sch3>(document, FORM_SCH3);
    if (!sch3)
        return;
    TaxData_Sch1 const *sch1 = recalcForm<TaxData_Sch1>(document, FORM_SCH1);
    TaxData_Sch2 const *sch2 = recalcForm<TaxData_Sch2>(document, FORM_SCH2);
    setByRecalc(sch3->fld_partEligibleCC).m_value = sch1 ? sch1->fld_1012.m_value + sch1->fld_1022.m_value : 0.0;
    // Half of the capital gains of the T3 slips are not the trust's own taxable gains.
    setByRecalc(sch3->fld_part1TotalTaxableCC).m_value = sch1 ? sch1->fld_1220.m_value - sch1->fld_1100.m_value / 2.0 : 0.0;
    setByRecalc(sch3->fld_part1TotalSch2).m_value =
        sch2 ? sch2->fld_qualifiedFarmFishing.m_value + sch2->fld_qualifiedBizShares.m_value : 0.0;
    setByRecalc(sch3->fld_part1NetCC).m_value = t3.fld_netcap_loss.m_value;
    setByRecalc(sch3->fld_AllowableBIL).m_value = t3.fld_allow_bil.m_value;
    // The deemed dispositions' gains on qualified shares and farm or fishing property, and line 25.
    if (TaxData_T1055 const *t1055 = recalcForm<TaxData_T1055>(document, FORM_T1055)) {
        sch3->fld_partEligibleCC.m_value += t1055->fld_55012.m_value + t1055->fld_55022.m_value;
        sch3->fld_part1TotalTaxableCC.m_value += t1055->fld_55820.m_value;
    }
    sch3->Calculate();
}

// Schedule 8, investment income, carrying charges and dividends, after it takes the dividends
// designated to beneficiaries from Schedule 9 (the eligible ones of a SIFT trust from the SIFT
// charts' Chart 5, as the charts stood after their last calculation).
void takeInvestmentIncome(IndividualTaxData const &document, TaxData_T3Ret &t3)
{
    TaxData_Sch8 *sch8 = recalcForm<TaxData_Sch8>(document, FORM_SCH8);
    if (!sch8) {
        setByRecalc(t3.fld_total_div).m_value = 0.0;
        setByRecalc(t3.fld_noneligible_div).m_value = 0.0;
        setByRecalc(t3.fld_foreign_inv).m_value = 0.0;
        setByRecalc(t3.fld_other_inv).m_value = 0.0;
        setByRecalc(t3.fld_charges).m_value = 0.0;
        setByRecalc(t3.fld_gross_div).m_value = 0.0;
        return;
    }
    TaxData_Sch9 const *sch9 = recalcForm<TaxData_Sch9>(document, FORM_SCH9);
    TaxData_CHRTS_SIFT const *sift = recalcForm<TaxData_CHRTS_SIFT>(document, FORM_SIFT);
    setByRecalc(sch8->fld_NonEgblDivToBene).m_value = sch9 ? sch9->getRowAmount(923, 0) : 0.0;
    if (!sch9)
        setByRecalc(sch8->fld_EgblDivToBene).m_value = 0.0;
    else if (t3.isTrustCode338Seen() && sift)
        setByRecalc(sch8->fld_EgblDivToBene).m_value = sift->fld_8241.m_value;
    else
        setByRecalc(sch8->fld_EgblDivToBene).m_value = sch9->getRowAmount(949, 0);
    sch8->Calculate();
    setByRecalc(t3.fld_total_div).m_value = sch8->fld_after_8120.m_value;
    setByRecalc(t3.fld_noneligible_div).m_value = sch8->fld_8110.m_value;
    setByRecalc(t3.fld_foreign_inv).m_value = sch8->fld_TotalFrnInvInc.m_value;
    setByRecalc(t3.fld_other_inv).m_value = sch8->fld_TotalOther.m_value;
    setByRecalc(t3.fld_charges).m_value = sch8->fld_after_8190.m_value;
    setByRecalc(t3.fld_gross_div).m_value = sch8->fld_TotallDivGrossedup.m_value;
}

// Schedule 11's dividend tax credits work from Schedule 8's gross-ups of the dividends the trust
// keeps.
void takeDividendGrossUps(IndividualTaxData const &document)
{
    TaxData_Sch11 *sch11 = recalcForm<TaxData_Sch11>(document, FORM_SCH11);
    if (!sch11)
        return;
    TaxData_Sch8 const *sch8 = recalcForm<TaxData_Sch8>(document, FORM_SCH8);
    setByRecalc(sch11->fld_EligibleDiv).m_value = sch8 ? sch8->fld_EgblDivGrossedup.m_value : 0.0;
    setByRecalc(sch11->fld_NonEligibleDiv).m_value = sch8 ? sch8->fld_NonEgblDivGrossedup.m_value : 0.0;
}

// Schedule 11A, the donations and gifts tax credit, once taxable income is known. A graduated rate
// estate or qualified disability trust by the same rule as Schedule 11's tax: the flag the
// basic-information step gave every trust form (the return's trust-type line code is 903 or 904).
void calculateDonationsCredit(IndividualTaxData const &document, TaxData_T3Ret &t3)
{
    TaxData_Sch11A *sch11a = recalcForm<TaxData_Sch11A>(document, FORM_SCH11A);
    if (!sch11a)
        return;
    setByRecalc(sch11a->fld_NetInc).m_value = t3.fld_net_inc.m_value;
    sch11a->m_bGraduated = sch11a->m_isGREorQDT;
    setByRecalc(sch11a->fld_TaxInc).m_value = t3.fld_taxinc.m_value;
    sch11a->Calculate();
}

// Schedule 9, amounts paid or payable to beneficiaries (row 471, the totals of its latest
// calculation), unless the user keeps their own.
void takeAllocationsToBeneficiaries(IndividualTaxData const &document, TaxData_T3Ret &t3)
{
    if (t3.fld_overwrite_line471.m_value)
        return;
    TaxData_Sch9 const *sch9 = recalcForm<TaxData_Sch9>(document, FORM_SCH9);
    setByRecalc(t3.fld_line471) = sch9 ? sch9->getRowAmount(471, 0) : 0.0;
}

// Schedule 9's totals, dividend gross-ups and credits, once the return's net income is known.
void calculateAllocationsToBeneficiaries(IndividualTaxData const &document)
{
    if (TaxData_Sch9 *sch9 = recalcForm<TaxData_Sch9>(document, FORM_SCH9))
        sch9->Calculate();
}

// Schedule 12's capital gains allocated to beneficiaries (Schedule 9's line 921) and the gross-up
// of the dividends the trust keeps (the return's line 32).
void takeMinimumTaxIncome(IndividualTaxData const &document, TaxData_T3Ret const &t3)
{
    TaxData_Sch12 *sch12 = recalcForm<TaxData_Sch12>(document, FORM_SCH12);
    if (!sch12)
        return;
    TaxData_Sch9 const *sch9 = recalcForm<TaxData_Sch9>(document, FORM_SCH9);
    setByRecalc(sch12->fld_CapGainAllocToBen).m_value = sch9 ? sch9->getRowAmount(921, 0) : 0.0;
    setByRecalc(sch12->fld_GrossUpDiv).m_value = t3.fld_gross_div.m_value;
}

// Whether the trust is subject to minimum tax this year by its type. A graduated rate estate is
// only for a tax year that began before 2024; a trust of another type coded 324, 325, 336, 342, 348
// or 349, and a SIFT trust, never are.
bool subjectToMinimumTaxByType(TaxData_T3Ret &t3)
{
    if (t3.isGRE())
        return t3.fld_start_date.IsBefore(2024, 1, 1);
    if (t3.fld_ws_othertype.m_value) {
        for (char const *code : {"324", "325", "336", "342", "348", "349"}) {
            if (t3.fld_trust_code.m_value.CompareNoCase(code) == 0)
                return false;
        }
    }
    return !t3.isTrustCode338Seen();
}

// Schedule 12, Part 1, once taxable income is known: the adjusted taxable income and, unless the
// user keeps their own, the basic exemption of a graduated rate estate or a qualified disability
// trust.
void calculateAdjustedTaxableIncome(IndividualTaxData const &document, TaxData_T3Ret &t3)
{
    TaxData_Sch12 *sch12 = recalcForm<TaxData_Sch12>(document, FORM_SCH12);
    if (!sch12)
        return;
    setByRecalc(sch12->fld_TaxYear).m_value = QString::number(ReturnFile::kTaxYear);
    setByRecalc(sch12->fld_OrigTaxInc).m_value = t3.fld_taxinc.m_value;
    sch12->notSubjectToMinTax = !subjectToMinimumTaxByType(t3);
    CString unused;
    sch12->lossesOfOtherYears = 0.0;
    t3.getFldValueByFldNumber(543545, sch12->lossesOfOtherYears, unused);
    sch12->CalculatePart1BeforeBasicExempt();
    if (!sch12->fld_12260_overwrite.m_value) {
        if (t3.isGRE())
            setByRecalc(sch12->fld_12260).m_value = TaxData_Sch12::kGraduatedRateEstateExemption;
        else if (t3.isQDT())
            setByRecalc(sch12->fld_12260).m_value = TaxData_Sch12::kQualifiedDisabilityTrustExemption;
        else
            setByRecalc(sch12->fld_12260).m_value = 0.0;
    }
    sch12->CalculatePart1();
}

// --- Pass 3: federal tax -------------------------------------------------------------------------

// The SIFT charts, from taxable income and the eligible dividends Schedule 9 designates.
void calculateSiftCharts(IndividualTaxData const &document, TaxData_T3Ret const &t3)
{
    TaxData_CHRTS_SIFT *sift = recalcForm<TaxData_CHRTS_SIFT>(document, FORM_SIFT);
    if (!sift)
        return;
    TaxData_Sch9 const *sch9 = recalcForm<TaxData_Sch9>(document, FORM_SCH9);
    setByRecalc(sift->fld_taxableIncome).m_value = t3.fld_taxinc.m_value;
    setByRecalc(sift->fld_chart5From949).m_value = sch9 ? sch9->getRowAmount(949, 0) : 0.0;
    sift->Calculate();
}

// The federal part of every foreign tax credit form, in list order, on the trust's net income
// and Schedule 11's basic federal tax; their federal credits together.
double calculateFederalForeignTaxCredits(IndividualTaxData const &document, TaxData_T3Ret const &t3,
                                         TaxData_Sch11 const &sch11)
{
    const double netIncome =
        std::max(0.0, t3.fld_net_inc.m_value - t3.fld_netcap_loss.m_value - t3.fld_foreignIncomeExempt.m_value);
    const double basicFederalTax = sch11.fld_BasicTax.m_value + sch11.fld_11110.m_value + sch11.fld_11160.m_value
                                   - sch11.fld_RefQCAbatement.m_value;
    double total = 0.0;
    for (CTaxData_Form *form : document.GetFormsByID(FORM_FFT)) {
        auto &credit = static_cast<TaxData_ForeignTaxCredit &>(*form);
        setByRecalc(credit.fld_NonBusiNetInc).m_value = netIncome;
        setByRecalc(credit.fld_BusiNetInc).m_value = netIncome;
        setByRecalc(credit.fld_NonBusiBasicFedTax).m_value = basicFederalTax;
        setByRecalc(credit.fld_BusiBasicFedTax).m_value = basicFederalTax;
        setByRecalc(credit.fld_BusiFedSurtax) = sch11.fld_11160.m_value;
        credit.CalculateFed();
        total += credit.fld_FedForeignTC.m_value;
    }
    return total;
}

// Schedule 12 takes what it compares the minimum amount with from Schedule 11, as this round
// left it (0 without Schedule 11), and the totals of the foreign tax credit forms.
void takeRegularFederalTax(IndividualTaxData const &document, TaxData_Sch11 const *sch11, TaxData_Sch12 &sch12)
{
    setByRecalc(sch12.fld_FedTaxPayable).m_value = sch11 ? sch11->fld_FedTaxPayable.m_value : 0.0;
    setByRecalc(sch12.fld_BasicFedTaxSch11).m_value = sch11 ? sch11->fld_BasicTax.m_value : 0.0;
    setByRecalc(sch12.fld_payableB4Carryover).m_value = sch11 ? sch11->fld_AfterCredit.m_value : 0.0;
    setByRecalc(sch12.fld_DonaTCSch11).m_value = sch11 ? sch11->fld_Line16.m_value : 0.0;
    setByRecalc(sch12.fld_LogginTaxCredit).m_value = sch11 ? sch11->fld_11210.m_value + sch11->fld_11214.m_value : 0.0;
    // The credits below basic federal tax that reduce the additional taxes carried over (lines 76
    // to 78).
    setByRecalc(sch12.fld_TCPolCntr).m_value = sch11 ? sch11->fld_11190.m_value : 0.0;
    setByRecalc(sch12.fld_TCEnvTrst).m_value = sch11 ? sch11->fld_11213.m_value : 0.0;
    setByRecalc(sch12.fld_TCLogging).m_value = sch12.fld_LogginTaxCredit.m_value;

    const ForeignTaxCreditTotals foreign = ForeignTaxCreditTotals::of(document.GetFormsByID(FORM_FFT));
    setByRecalc(sch12.fld_FrgnNonBusiInc).m_value = foreign.nonBusinessIncome;
    setByRecalc(sch12.fld_FrgnBusiInc).m_value = foreign.businessIncome;
    setByRecalc(sch12.fld_FrgnNonBusiIncTax).m_value = foreign.nonBusinessTax;
    setByRecalc(sch12.fld_FrgnBusiIncTax).m_value = foreign.businessTax;
    setByRecalc(sch12.fld_FrgnTaxCredit).m_value = foreign.federalCredit;
}

// Schedule 12, Parts 2 to 7 and Chart 3. A trust subject to minimum tax pays line 71 as its
// federal tax and gets line 72 as its Quebec abatement.
void calculateMinimumTax(IndividualTaxData const &document, TaxData_T3Ret &t3, TaxData_Sch11 const *sch11,
                         TaxData_Sch12 &sch12)
{
    takeRegularFederalTax(document, sch11, sch12);
    sch12.CalculatePart2or3();
    sch12.CalculateFedTax();
    if (sch12.isSubjectMinimumTax()) {
        setByRecalc(t3.fld_fed_tax).m_value = sch12.fld_12550.m_value;
        setByRecalc(t3.fld_ref_qc_abatement) = sch12.fld_RefQCRebate.m_value;
    }
    sch12.CalculateTillEnd();
    sch12.CalculateProvTax();
}

// Schedule 11 from line 20 on, with the minimum tax carryover claimed: lines 20 to 36 and the
// federal foreign tax credits between lines 24 and 25.
void calculateFederalTaxAfterClaim(IndividualTaxData const &document, TaxData_T3Ret &t3, TaxData_Sch11 &sch11,
                                   double claim)
{
    setByRecalc(sch11.fld_11130).m_value = claim;
    sch11.CalculateAfter_Sch11A_Donation();
    setByRecalc(t3.fld_ref_qc_abatement) = sch11.fld_RefQCAbatement.m_value;
    sch11.CalculateBeforeFFT();
    setByRecalc(sch11.fld_11180).m_value = calculateFederalForeignTaxCredits(document, t3, sch11);
    sch11.CalculateToEnd();
}

// The minimum tax carryover the trust claims this round (Schedule 12's line 98, Schedule 11's
// line 20), worked out from this round's Schedule 11 up to line 19 and Schedule 12's minimum
// amount, so that the claim and the tax it leaves agree within the round. A trust subject to
// minimum tax without a claim claims nothing. The claim is allowed only up to the amount by which
// the regular tax exceeds the minimum amount (subsection 120.2(1)): when the claim Part 7 gives
// would itself make the trust subject, it is cut to the largest amount, to the cent, that does not.
// Schedule 11 is left as the last claim tried made it; the caller calculates it with the claim.
double carryoverClaim(IndividualTaxData const &document, TaxData_T3Ret &t3, TaxData_Sch11 &sch11,
                      TaxData_Sch12 &sch12)
{
    // Line 21's part not subject to provincial tax is capped at line 21 by each claim tried: every
    // try starts from the part as it stood.
    const double partNotSubjectToProvincialTax = sch11.fld_Line20Part.m_value;
    auto subjectWithClaim = [&](double claim) {
        sch11.fld_Line20Part.m_value = partNotSubjectToProvincialTax;
        calculateFederalTaxAfterClaim(document, t3, sch11, claim);
        takeRegularFederalTax(document, &sch11, sch12);
        sch12.CalculatePart2or3();
        return sch12.isSubjectMinimumTax();
    };

    // Part 7 from this round's line 19 and minimum amount, and whether the trust is subject
    // without a claim.
    subjectWithClaim(0.0);
    sch12.carryoverRoom = std::numeric_limits<double>::infinity();
    sch12.CalculateMinimumTaxCarryover();
    const double claim = sch12.fld_CryOvrApplied.m_value;
    if (claim >= kZeroTolerance && subjectWithClaim(claim)) {
        // In cents: no claim leaves the trust not subject, this claim makes it subject.
        long long notSubject = 0;
        long long subject = std::llround(claim * 100.0);
        while (subject - notSubject > 1) {
            const long long tried = notSubject + (subject - notSubject) / 2;
            if (subjectWithClaim(double(tried) / 100.0))
                subject = tried;
            else
                notSubject = tried;
        }
        // Part 7 again, within the room and as the trust stands with a claim of that room.
        sch12.carryoverRoom = double(notSubject) / 100.0;
        subjectWithClaim(sch12.carryoverRoom);
        sch12.CalculateMinimumTaxCarryover();
    }
    sch11.fld_Line20Part.m_value = partNotSubjectToProvincialTax;
    return sch12.fld_CryOvrApplied.m_value;
}

// Schedule 11, step by step, with Schedule 12's minimum tax carryover, the SIFT charts' tax for a
// SIFT trust, Schedule 11A's credit and the foreign tax credits; its federal tax payable and Quebec
// abatement go to the return, unless Schedule 12 then finds the trust subject to minimum tax.
void calculateFederalTax(IndividualTaxData const &document, TaxData_T3Ret &t3)
{
    TaxData_Sch12 *sch12 = recalcForm<TaxData_Sch12>(document, FORM_SCH12);
    TaxData_Sch11 *sch11 = recalcForm<TaxData_Sch11>(document, FORM_SCH11);
    if (!sch11) {
        if (sch12) {
            sch12->carryoverRoom = std::numeric_limits<double>::infinity();
            sch12->CalculateMinimumTaxCarryover();
        }
        setByRecalc(t3.fld_fed_tax).m_value = 0.0;
        setByRecalc(t3.fld_ref_qc_abatement) = 0.0;
    } else {
        sch11->m_bSIFT = t3.isTrustCode338Seen();
        // Line 28, the investment tax credit claimed on form T2038; typed without the form.
        if (TaxData_T2038New const *t2038 = recalcForm<TaxData_T2038New>(document, FORM_T2038))
            setByRecalc(sch11->fld_11200).m_value = t2038->fld_ITC_claim.m_value;
        setByRecalc(sch11->fld_taxinc).m_value = t3.fld_taxinc.m_value;
        if (sch11->m_bSIFT) {
            if (TaxData_CHRTS_SIFT const *sift = recalcForm<TaxData_CHRTS_SIFT>(document, FORM_SIFT))
                setByRecalc(sch11->fld_11080) = sift->fld_11080.m_value;
        }
        sch11->CalculateToBasicFedTax();
        TaxData_Sch11A const *sch11a = recalcForm<TaxData_Sch11A>(document, FORM_SCH11A);
        setByRecalc(sch11->fld_Line16).m_value = sch11a ? sch11a->fld_11120.m_value : 0.0;
        const double claim = sch12 ? carryoverClaim(document, t3, *sch11, *sch12) : 0.0;
        calculateFederalTaxAfterClaim(document, t3, *sch11, claim);
        setByRecalc(t3.fld_fed_tax).m_value = sch11->fld_FedTaxPayable.m_value;
    }
    if (sch12)
        calculateMinimumTax(document, t3, sch11, *sch12);
}

// --- Pass 4: provincial, before the foreign tax credit --------------------------------------------

// Every foreign tax credit form takes the provincial tax before the credit that the provincial
// managers worked out.
void takeProvincialTaxBeforeCredit(IndividualTaxData const &document, StruT3FedDataCluster const &cluster)
{
    for (CTaxData_Form *form : document.GetFormsByID(FORM_FFT)) {
        auto &credit = static_cast<TaxData_ForeignTaxCredit &>(*form);
        setByRecalc(credit.fld_ProvBasicTax).m_value = cluster.dProvTaxB4FFT;
    }
}

// --- Pass 5: provincial tax -----------------------------------------------------------------------

// Form T184, Section 1: the federal refund from this round's taxable income and federal tax
// payable (0 without Schedule 11), before the provincial managers write its tax payable lines.
void calculateFederalCapitalGainsRefund(IndividualTaxData const &document, TaxData_T3Ret const &t3)
{
    TaxData_T184 *t184 = recalcForm<TaxData_T184>(document, FORM_T184);
    if (!t184)
        return;
    TaxData_Sch11 const *sch11 = recalcForm<TaxData_Sch11>(document, FORM_SCH11);
    setByRecalc(t184->fld_TaxableIncome).m_value = t3.fld_taxinc.m_value;
    setByRecalc(t184->fld_LineC).m_value = sch11 ? sch11->fld_FedTaxPayable.m_value : 0.0;
    t184->CalculateFed();
}

// --- The credit step after the passes --------------------------------------------------------------

// Form T2043, return of fuel charge proceeds to farmers: its total credit 5D is line 920.
void takeFuelChargeCredit(IndividualTaxData const &document, TaxData_T3Ret &t3)
{
    TaxData_T2043 *t2043 = recalcForm<TaxData_T2043>(document, FORM_T2043);
    if (!t2043) {
        setByRecalc(t3.fld_fuel_charge).m_value = 0.0;
        return;
    }
    t2043->Calculate01();
    setByRecalc(t3.fld_fuel_charge).m_value = t2043->fld_part5_5D.m_value;
}

// Form T184, capital gains refund of a mutual fund trust: Sections 2 to 6 now that the plug-ins
// wrote the provincial tax payable lines; its total is line 89.
void takeCapitalGainsRefund(IndividualTaxData const &document, TaxData_T3Ret &t3)
{
    TaxData_T184 *t184 = recalcForm<TaxData_T184>(document, FORM_T184);
    if (!t184) {
        setByRecalc(t3.fld_capgain_refund).m_value = 0.0;
        return;
    }
    t184->CalculateProv();
    setByRecalc(t3.fld_capgain_refund).m_value = t184->fld_totalCCRefund.m_value;
}

// Schedule 10: its calculation, then its Part II.2 tax on repurchases of equity (line 53).
void takePartXII2Tax(IndividualTaxData const &document, TaxData_T3Ret &t3)
{
    TaxData_Sch10 *sch10 = recalcForm<TaxData_Sch10>(document, FORM_SCH10);
    if (!sch10) {
        setByRecalc(t3.fld_80).m_value = 0.0;
        return;
    }
    sch10->Calculate01();
    setByRecalc(t3.fld_80).m_value = sch10->fld_Part2_2Tax.m_value;
}

// Form T1098, clean technology investment tax credit: its line 3 is the return's line 881. Its
// recapture and labour requirements addition reach Schedule 11 only as the preparer types them.
void takeCleanTechnologyCredit(IndividualTaxData const &document, TaxData_T3Ret &t3)
{
    TaxData_T1098 *t1098 = recalcForm<TaxData_T1098>(document, FORM_T1098);
    if (!t1098) {
        setByRecalc(t3.fld_881).m_value = 0.0;
        return;
    }
    t1098->Calculate();
    setByRecalc(t3.fld_881).m_value = t1098->fld_8884.m_value;
}

} // namespace

// Schedule 4, the cumulative net investment loss, from the return, Schedule 3 and Schedule 8's
// dividends as they stand (Schedule 8 is calculated after it). A rental loss is an expense on line
// 6 only; line 19 takes rental income alone.
void takeCumulativeNetInvestmentLoss(IndividualTaxData const &document, TaxData_T3Ret const &t3)
{
    TaxData_Sch4 *sch4 = recalcForm<TaxData_Sch4>(document, FORM_SCH4);
    if (!sch4)
        return;
    TaxData_Sch3 const *sch3 = recalcForm<TaxData_Sch3>(document, FORM_SCH3);
    TaxData_Sch8 const *sch8 = recalcForm<TaxData_Sch8>(document, FORM_SCH8);
    const double netRental = t3.fld_net_rental.m_value;
    setByRecalc(sch4->fld_taxableCC).m_value = sch3 ? sch3->fld_part1TotalTaxableCC.m_value : 0.0;
    setByRecalc(sch4->fld_amtLine6Sch3).m_value = sch3 ? sch3->fld_part1QualifyTaxableCC.m_value : 0.0;
    setByRecalc(sch4->fld_CarryCharge).m_value = t3.fld_charges.m_value;
    setByRecalc(sch4->fld_investmentNetRentalLoss).m_value = netRental < kZeroTolerance ? -netRental : 0.0;
    setByRecalc(sch4->fld_line1Sch8).m_value = sch8 ? sch8->fld_8110.m_value : 0.0;
    setByRecalc(sch4->fld_line2Sch8).m_value = sch8 ? sch8->fld_8120.m_value : 0.0;
    setByRecalc(sch4->fld_foreignInvestment).m_value = t3.fld_foreign_inv.m_value;
    setByRecalc(sch4->fld_otherInvestment).m_value = t3.fld_other_inv.m_value;
    setByRecalc(sch4->fld_netRental).m_value = netRental >= kZeroTolerance ? netRental : 0.0;
    sch4->Calculate();
}

void takeSlipForeignTaxes(IndividualTaxData &document, STRU_SLIPDATA_CALCULATION const &slips)
{
    // The T5013 slips count only when they show foreign non-business tax paid.
    const bool partnershipTaxPaid = std::fabs(slips.t5013_box171_total) >= kZeroTolerance;
    double nonBusinessTax = slips.t3_box34_total + slips.t5_box16_total;
    double nonBusinessIncome = slips.t3_box25_total + slips.t5_box15_total;
    if (partnershipTaxPaid) {
        nonBusinessTax += slips.t5013_box171_total;
        nonBusinessIncome += slips.t5013_box135_total + slips.t5013_box146_foreign_total;
    }
    const double businessTax = slips.t3_box33_total + slips.t5013_box172_total;
    const double businessIncome = slips.t3_box24_total;

    std::vector<CTaxData_Form *> forms = document.GetFormsByID(FORM_FFT);
    if (forms.empty()
        && (std::fabs(nonBusinessTax) >= kZeroTolerance || std::fabs(businessTax) >= kZeroTolerance)) {
        if (CTaxData_Form *made = addFormInRound(document, FORM_FFT))
            forms.push_back(made);
    }
    // With two or more countries the slips cannot tell which amount is whose.
    if (forms.size() != 1)
        return;
    auto &credit = static_cast<TaxData_ForeignTaxCredit &>(*forms.front());
    if (credit.fld_ws_overwrite.m_value)
        return;
    setByRecalc(credit.fld_22091).m_value = nonBusinessTax;
    setByRecalc(credit.fld_22092).m_value = nonBusinessIncome;
    setByRecalc(credit.fld_22093).m_value = businessTax;
    setByRecalc(credit.fld_22094).m_value = businessIncome;
}

void calculateProvincialForeignTaxCredits(IndividualTaxData const &document, StruT3FedDataCluster &cluster)
{
    std::vector<CTaxData_Form *> const &forms = document.GetFormsByID(FORM_FFT);
    for (CTaxData_Form *form : forms)
        static_cast<TaxData_ForeignTaxCredit &>(*form).CalculateProv();
    cluster.dProvForeignTaxCredit = ForeignTaxCreditTotals::of(forms).provincialCredit;
}

void takeSlipInvestmentIncome(IndividualTaxData &document, STRU_SLIPDATA_CALCULATION const &slips)
{
    const bool slipsReportIncome =
        std::fabs(slips.sch8_line1_nonEligibleDividends) >= kZeroTolerance
        || std::fabs(slips.sch8_line2_eligibleDividends) >= kZeroTolerance
        || std::fabs(slips.sch8_line5_otherForeignIncome) >= kZeroTolerance
        || std::fabs(slips.sch8_line7_interest) >= kZeroTolerance
        || std::fabs(slips.sch8_line11_otherIncome) >= kZeroTolerance;
    TaxData_Sch8 *sch8 = recalcForm<TaxData_Sch8>(document, FORM_SCH8);
    if (!sch8 && slipsReportIncome)
        sch8 = static_cast<TaxData_Sch8 *>(addFormInRound(document, FORM_SCH8));
    if (sch8) {
        setByRecalc(sch8->fld_ws_8110_slip).m_value = slips.sch8_line1_nonEligibleDividends;
        setByRecalc(sch8->fld_ws_8120_slip).m_value = slips.sch8_line2_eligibleDividends;
        setByRecalc(sch8->fld_ws_interest_fromslip).m_value = slips.sch8_line7_interest;
        setByRecalc(sch8->fld_ws_OtherFrgnInvInc_slip).m_value = slips.sch8_line5_otherForeignIncome;
        setByRecalc(sch8->fld_ws_OtherOther_slip).m_value = slips.sch8_line11_otherIncome;
        // Line 16 keeps a larger amount typed there.
        const double slipCharges = slips.sch8_line16_carryingCharges + slips.sch8_line16_otherCarryingCharges;
        if (slipCharges > sch8->fld_8190.m_value)
            sch8->fld_8190.m_value = slipCharges;
    }
    if (TaxData_Sch9 *sch9 = recalcForm<TaxData_Sch9>(document, FORM_SCH9))
        sch9->copySlipCalcAmount(slips, document.GetT3Ret());
}

void takeTaxableCapitalGains(IndividualTaxData &document, STRU_SLIPDATA_CALCULATION const &slips, TaxData_T3Ret &t3)
{
    // The reserves of Schedule 2 come first: Schedule 1 adds them on line 1170.
    auto *sch2 = recalcForm<TaxData_Sch2>(document, FORM_SCH2);
    if (sch2)
        sch2->Calculate();
    // Then the gifts of Schedule 1A, whose gains Schedules 1 and 12 take.
    auto *sch1a = recalcForm<TaxData_Sch1A>(document, FORM_SCH1A);
    if (sch1a) {
        sch1a->Calculate01();
        takeGiftsForMinimumTax(document, *sch1a);
    }
    auto *sch1 = recalcForm<TaxData_Sch1>(document, FORM_SCH1);
    if (!sch1 && (std::fabs(slips.capitalGainsT3) >= kZeroTolerance
                  || std::fabs(slips.capitalGainsT5T5013T4PS) >= kZeroTolerance))
        sch1 = static_cast<TaxData_Sch1 *>(addFormInRound(document, FORM_SCH1));
    if (!sch1) {
        setByRecalc(t3.fld_taxable_capgain).m_value = 0.0;
        return;
    }
    setByRecalc(sch1->fld_1100).m_value = slips.capitalGainsT3;
    setByRecalc(sch1->fld_1101).m_value = slips.capitalGainsT5T5013T4PS;
    setByRecalc(sch1->fld_1170).m_value = sch2 ? sch2->fld_2363.m_value : 0.0;
    // The gifts of Schedule 1A: the gains eligible for the 0% inclusion rate come off, and each
    // chart's gains join their line.
    setByRecalc(sch1->fld_ZeroIncRateAmt).m_value = sch1a ? sch1a->fld_TotalPrd2.m_value : 0.0;
    sch1->m_sch1AAmountFor1032 = sch1a ? sch1a->getAmtForSch1F1032() : 0.0;
    sch1->m_sch1AAmountFor1042 = sch1a ? sch1a->getAmtForSch1F1042() : 0.0;
    sch1->m_sch1AAmountFor1052 = sch1a ? sch1a->getAmtForSch1F1052() : 0.0;
    sch1->m_isGREorQDT = t3.isGREorQDT();
    sch1->Calculate();
    setByRecalc(t3.fld_taxable_capgain).m_value = sch1->getGainOrLoss(true);
}

int IndividualTaxData::CalculatePass(int pass)
{
    TaxData_T3Ret *t3 = GetT3Ret();
    if (!t3)
        return 0;
    const unsigned long addedBefore = m_objectsAdded;
    switch (pass) {
    case 1:
        calculateSlipsPass(*t3);
        break;
    case 2:
        calculateIncomePass(*t3);
        break;
    case 3:
        calculateFederalTaxPass(*t3);
        break;
    case 4:
        calculateProvincialB4FFTPass(*t3);
        break;
    case 5:
        calculateProvincialTaxPass(*t3);
        break;
    default:
        // Pass 0 holds no step.
        break;
    }
    return static_cast<int>(m_objectsAdded - addedBefore);
}

int IndividualTaxData::CalculateAfterPasses()
{
    TaxData_T3Ret *t3 = GetT3Ret();
    if (!t3)
        return 0;
    takeFuelChargeCredit(*this, *t3);
    takeCapitalGainsRefund(*this, *t3);
    takePartXII2Tax(*this, *t3);
    takeCleanTechnologyCredit(*this, *t3);
    t3->Calculate_Step5();
    // Form T3A, the loss carryback, from the return as it now stands and Schedule 1.
    if (TaxData_T3A *t3a = recalcForm<TaxData_T3A>(*this, FORM_T3A)) {
        t3a->fillFromReturn(*t3, recalcForm<TaxData_Sch1>(*this, FORM_SCH1));
        t3a->Calculate();
    }
    return 0;
}

void IndividualTaxData::calculateSlipsPass(TaxData_T3Ret &t3)
{
    SumSlipData();
    takeSlipTotals(*m_slipTotals, t3);
    takeInvestmentTaxCredit(*this, t3);
    takeSlipInvestmentIncome(*this, *m_slipTotals);
    takeSlipForeignTaxes(*this, *m_slipTotals);
    takeTaxableCapitalGains(*this, *m_slipTotals, t3);
    takeMinimumTaxCapitalGains(*this, t3);
    takeDeemedDispositions(*this, t3);
    takeRentalStatements(*this, t3);
    takeFarmingAndFishingStatements(*this, t3);
    takeBusinessStatements(*this, t3);
}

void IndividualTaxData::calculateIncomePass(TaxData_T3Ret &t3)
{
    takeEligibleCapitalGains(*this, t3);
    takeCumulativeNetInvestmentLoss(*this, t3);
    takeInvestmentIncome(*this, t3);
    takeDividendGrossUps(*this);
    t3.Calculate_TotalInc(false);
    takeAllocationsToBeneficiaries(*this, t3);
    t3.Calculate_NetInc();
    calculateAllocationsToBeneficiaries(*this);
    takeMinimumTaxIncome(*this, t3);
    t3.Calculate_TaxInc();
    calculateDonationsCredit(*this, t3);
    calculateAdjustedTaxableIncome(*this, t3);
}

void IndividualTaxData::calculateFederalTaxPass(TaxData_T3Ret &t3)
{
    StruT3FedDataCluster cluster;
    FillFedDataCluster(cluster);
    m_provTaxMgr->CalculateBefore_FedTax(cluster);
    calculateSiftCharts(*this, t3);
    calculateFederalTax(*this, t3);
    // Schedule 7 reads only its own lines.
    if (TaxData_Sch7 *sch7 = recalcForm<TaxData_Sch7>(*this, FORM_SCH7))
        sch7->Calculate();
}

void IndividualTaxData::calculateProvincialB4FFTPass(TaxData_T3Ret & /*t3*/)
{
    StruT3FedDataCluster cluster;
    FillFedDataCluster(cluster);
    m_provTaxMgr->Calculate_ProvB4FFT(cluster);
    takeProvincialTaxBeforeCredit(*this, cluster);
}

void IndividualTaxData::calculateProvincialTaxPass(TaxData_T3Ret &t3)
{
    calculateFederalCapitalGainsRefund(*this, t3);
    StruT3FedDataCluster cluster;
    FillFedDataCluster(cluster);
    // Every provincial manager adds its tax.
    setByRecalc(t3.fld_prov_tax).m_value = 0.0;
    // The Yukon rebates (lines 923 and 924) are the Yukon manager's, which writes them in every
    // return; 0 where no Yukon plug-in is loaded, so that nothing typed there is credited or filed.
    setByRecalc(t3.fld_yk_carbon) = 0.0;
    setByRecalc(t3.fld_yk_MineCarbon) = 0.0;
    calculateProvincialForeignTaxCredits(*this, cluster);
    m_provTaxMgr->Calculate_ProvTax(cluster);
}
