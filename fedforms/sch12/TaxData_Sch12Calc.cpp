// Schedule 12's steps. "Set" stores through the amount assignment, which rounds to cents; "copy"
// stores the value as computed; a floored line never stays below 0.
#include "sch12/TaxData_Sch12.h"

#include "FieldRounding.h"

#include <algorithm>

namespace {

// A floored line: 0 in place of a negative amount.
void floorAtZero(CFloatField &line)
{
    // Only a negative value is replaced; a zero or positive line keeps its amount without another
    // rounding.
    if (line.m_value < 0.0)
        line.m_value = 0.0;
}

// The carryover-based sections of Chart 3: the base is line 88.
struct CarryoverSection {
    int province;
    // Pointers to members let one loop in CalculateProvTax fill or clear the same lines for
    // whichever province applies.
    CFloatField TaxData_Sch12::*base;
    CFloatField TaxData_Sch12::*amount;
    double factor;
};

constexpr CarryoverSection kCarryoverSections[] = {
    {PROV_NL, &TaxData_Sch12::fld_nl_line66, &TaxData_Sch12::fld_nl_amt, 0.6},
    {PROV_NS, &TaxData_Sch12::fld_ns_line66, &TaxData_Sch12::fld_ns_amt, 0.575},
    {PROV_PE, &TaxData_Sch12::fld_pe_line66, &TaxData_Sch12::fld_pe_amt, 0.575},
    {PROV_BC, &TaxData_Sch12::fld_bc_line66, &TaxData_Sch12::fld_bc_amt, 0.349},
    {PROV_NU, &TaxData_Sch12::fld_nu_line66, &TaxData_Sch12::fld_nu_amt, 0.45},
    {PROV_NT, &TaxData_Sch12::fld_nt_line66, &TaxData_Sch12::fld_nt_amt, 0.45},
    {PROV_YT, &TaxData_Sch12::fld_yk_line66, &TaxData_Sch12::fld_yk_amt, 0.439},
};

// The difference-based sections: line 59 less line 74, not below 0.
struct DifferenceSection {
    int province;
    CFloatField TaxData_Sch12::*minimumAmount;
    CFloatField TaxData_Sch12::*basicFederalTax;
    // Holds the floored difference, so a basic federal tax above the minimum amount gives a zero
    // provincial amount, not a negative one.
    CFloatField TaxData_Sch12::*difference;
    CFloatField TaxData_Sch12::*amount;
    double factor;
};

// For New Brunswick, a minimum amount of 1,000.00 and a basic federal tax of 400.00 leave 600.00,
// and 0.57 of that is 342.00.
constexpr DifferenceSection kDifferenceSections[] = {
    {PROV_NB, &TaxData_Sch12::fld_nb_line56, &TaxData_Sch12::fld_nb_line57, &TaxData_Sch12::fld_nb_1,
     &TaxData_Sch12::fld_nb_amt, 0.57},
    {PROV_MB, &TaxData_Sch12::fld_mb_line56, &TaxData_Sch12::fld_mb_line57, &TaxData_Sch12::fld_mb_1,
     &TaxData_Sch12::fld_mb_amt, 0.5},
    {PROV_SK, &TaxData_Sch12::fld_sk_line56, &TaxData_Sch12::fld_sk_line57, &TaxData_Sch12::fld_sk_1,
     &TaxData_Sch12::fld_sk_amt, 0.5},
    {PROV_AB, &TaxData_Sch12::fld_ab_line56, &TaxData_Sch12::fld_ab_line57, &TaxData_Sch12::fld_ab_1,
     &TaxData_Sch12::fld_ab_amt, 0.35},
};

} // namespace

// Reads the excess that CalculatePart2or3 stores, so that method must run first; otherwise the
// answer comes from an earlier calculation. An excess below kAmountZeroTolerance counts as no
// minimum tax.
bool TaxData_Sch12::isSubjectMinimumTax() const
{
    return !notSubjectToMinTax && fld_AmtMoreFedTax.m_value >= kAmountZeroTolerance;
}

// Works down to fld_AdjTaxInc, from which CalculatePart1 then takes the basic exemption. The split
// lets the exemption be settled between the two calls.
int TaxData_Sch12::CalculatePart1BeforeBasicExempt()
{
    // Section A: capital gains kept in the trust and gifts of listed securities.
    fld_CapGainInTrust = fld_TaxCapGain.m_value + fld_Line11T1055.m_value - fld_CapGainAllocToBen.m_value;
    floorAtZero(fld_CapGainInTrust);
    fld_Line7_A = fld_Line5.m_value - fld_F1513Sch1A.m_value;
    if (fld_Line7_A.m_value < 0.0) {
        fld_Line7_A.m_value = 0.0;
        fld_Line7 = 0.0;
    } else {
        fld_Line7 = fld_Line7_A * kListedSecuritiesFactor;
    }
    fld_12030 = fld_CapGainInTrust.m_value + fld_Line7.m_value;

    // Sections B to D: losses created or increased by the deductions.
    fld_RentalLossCCA = fld_12050.m_value - fld_12060.m_value;
    floorAtZero(fld_RentalLossCCA);
    fld_FilmLossCCA = fld_12080.m_value - fld_12090.m_value;
    floorAtZero(fld_FilmLossCCA);
    fld_TotalResInc = fld_12120.m_value + fld_12130.m_value;
    fld_ResLoss = fld_12110.m_value - fld_TotalResInc.m_value;
    floorAtZero(fld_ResLoss);

    fld_after_12170 = fld_12030.m_value + fld_RentalLossCCA.m_value + fld_FilmLossCCA.m_value + fld_ResLoss.m_value
                      + fld_12160.m_value + fld_12170.m_value;
    fld_Line26 = fld_after_12170.m_value - fld_GrossUpDiv.m_value;

    // Losses of other years beyond the adjusted non-capital losses.
    fld_Line29 = lossesOfOtherYears - (fld_12220.m_value + fld_12221.m_value);
    // Losses of 1,000.00 against adjusted losses of 700.00 leave 300.00, and kLossesRate applies
    // to that excess alone. Where the adjusted losses are larger, the excess is zero.
    if (fld_Line29.m_value < 0.0) {
        fld_Line29.m_value = 0.0;
        fld_Line31 = 0.0;
    } else {
        fld_Line31 = fld_Line29 * kLossesRate;
    }
    fld_AfterF12240 = fld_Line26.m_value + fld_OrigTaxInc.m_value + fld_12220.m_value + fld_12221.m_value
                      + fld_Line31.m_value + fld_12240.m_value;

    // Non-deductible property expenses.
    fld_Line37 = fld_IntrExp.m_value + fld_PrumLifeIns.m_value + fld_FinExp.m_value + fld_InvestFee.m_value;
    fld_12241 = fld_Line37 * kPropertyExpensesRate;
    fld_AdjTaxInc = fld_AfterF12240.m_value + fld_12241.m_value;
    return 0;
}

int TaxData_Sch12::CalculatePart1()
{
    // An exemption larger than the adjusted income gives zero, so no negative income reaches the
    // tax in Part 3.
    fld_12270 = fld_AdjTaxInc.m_value - fld_12260.m_value;
    floorAtZero(fld_12270);
    return 0;
}

int TaxData_Sch12::CalculatePart2or3()
{
    // Part 2: the special foreign tax credit.
    fld_TotalFrgnInc = fld_FrgnNonBusiInc.m_value + fld_FrgnBusiInc.m_value + fld_12280.m_value;
    fld_FrgnIncLimit = fld_TotalFrgnInc * kMinimumTaxRate;
    fld_temp34 = fld_FrgnNonBusiIncTax * kForeignNonBusinessTaxShare;
    fld_FrgnTaxSpecialCredit = fld_temp34.m_value + fld_FrgnBusiIncTax.m_value;
    fld_FrgnLesserAmt.m_value = std::min(fld_FrgnIncLimit.m_value, fld_FrgnTaxSpecialCredit.m_value);
    fld_12290.m_value = std::max(fld_FrgnLesserAmt.m_value, fld_FrgnTaxCredit.m_value);

    // Part 3: the minimum amount against the regular federal tax.
    fld_AdjIncAMT.m_value = fld_12270.m_value;
    fld_TaxForAdjIncAMT = fld_12270 * kMinimumTaxRate;
    fld_DonaTC = fld_DonaTCSch11 * kDonationsCreditShare;
    fld_MinAmt = fld_TaxForAdjIncAMT.m_value - fld_DonaTC.m_value - fld_LogginTaxCredit.m_value;
    // Cleared before the next steps use it, so an exempt trust carries zero into Part 4 and the
    // carryover as well.
    if (notSubjectToMinTax)
        fld_MinAmt.m_value = 0.0;
    fld_From12290.m_value = fld_12290.m_value;
    fld_12340 = fld_MinAmt.m_value - fld_12290.m_value;
    floorAtZero(fld_12340);
    fld_FedTaxB4Surtax = fld_FedTaxPayable.m_value - fld_SurTax48Pcnt.m_value;
    fld_AmtMoreFedTax = fld_12340.m_value - fld_FedTaxB4Surtax.m_value;
    floorAtZero(fld_AmtMoreFedTax);
    // A second check is needed because a surtax above the federal tax payable makes the regular
    // tax negative, and zero less a negative would leave an excess.
    if (notSubjectToMinTax)
        fld_AmtMoreFedTax.m_value = 0.0;
    return 0;
}

int TaxData_Sch12::CalculateFedTax()
{
    // Part 4: the greater of the basic federal tax and the minimum amount.
    fld_MinAmtTemp50.m_value = fld_MinAmt.m_value;
    fld_BasicFedTax = fld_BasicFedTaxSch11.m_value;
    // A minimum amount of 1,200.00 replaces a basic tax of 1,000.00; on a tie the basic tax stays.
    if (fld_MinAmtTemp50.m_value > fld_BasicFedTaxSch11.m_value)
        fld_BasicFedTax = fld_MinAmtTemp50.m_value;

    // Part 5: federal tax payable under minimum tax.
    fld_MinTaxTemp52.m_value = fld_12340.m_value;
    fld_SurTaxNotSbjCalc = fld_SurTaxNotSbj * kSurtaxRate;
    fld_12550 = fld_MinTaxTemp52.m_value + fld_SurTaxNotSbjCalc.m_value;
    if (m_province == PROV_QC) {
        fld_temp55from51.m_value = fld_BasicFedTax.m_value;
        fld_RefQCRebate = fld_BasicFedTax * kQuebecAbatementRate;
    } else {
        // Clears what an earlier calculation for Quebec may have left.
        fld_temp55from51.m_value = 0.0;
        fld_RefQCRebate.m_value = 0.0;
    }
    return 0;
}

int TaxData_Sch12::CalculateTillEnd()
{
    // Part 6: the minimum amount above the basic federal tax less its credits and the part of the
    // special foreign tax credit above the regular one.
    fld_from42.m_value = fld_MinAmt.m_value;
    fld_basicFed.m_value = fld_BasicFedTaxSch11.m_value;
    fld_TCTotalFed = fld_basicFed.m_value - fld_TCT2038.m_value - fld_TCPolCntr.m_value - fld_TCEnvTrst.m_value
                     - fld_TCLogging.m_value;
    fld_specialForeign.m_value = fld_12290.m_value;
    fld_deductFromForeign.m_value = fld_FrgnTaxCredit.m_value;
    fld_line60 = fld_12290.m_value - fld_FrgnTaxCredit.m_value;
    fld_line61.m_value = fld_FrgnNonBusiIncTax.m_value;
    fld_line62.m_value = fld_FrgnBusiIncTax.m_value;
    fld_line63 = fld_line61.m_value + fld_line62.m_value;
    fld_line64A.m_value = fld_line60.m_value;
    fld_line64B.m_value = div(fld_FrgnTaxSpecialCredit.m_value, fld_line63.m_value, 0.0);
    fld_line64 = fld_line64B * fld_line64A.m_value;
    fld_line65 = fld_TCTotalFed.m_value + fld_line64.m_value;
    fld_12670 = fld_from42.m_value - fld_line65.m_value;
    floorAtZero(fld_12670);

    if (!isSubjectMinimumTax()) {
        fld_MinTaxTemp52.m_value = 0.0;
        fld_12550.m_value = 0.0;
        fld_from42.m_value = 0.0;
        fld_12670.m_value = 0.0;
    }
    return CalculateMinimumTaxCarryover();
}

int TaxData_Sch12::CalculateMinimumTaxCarryover()
{
    // Starts from its own payable and credit fields, not from the Part 6 credits that
    // CalculateTillEnd subtracts.
    fld_TotalTaxB4Carryover = fld_payableB4Carryover.m_value - fld_B4T2038.m_value - fld_B4PolCntr.m_value
                              - fld_B4EnvTrst.m_value - fld_B4Logging.m_value;
    fld_line69.m_value = fld_MinAmt.m_value;
    fld_line70 = fld_TotalTaxB4Carryover.m_value - fld_MinAmt.m_value;
    floorAtZero(fld_line70);
    // No carryover can be applied in a year of minimum tax.
    if (isSubjectMinimumTax())
        fld_line70.m_value = 0.0;

    // The smallest of three limits: tax above the minimum amount, carryover available and
    // carryoverRoom. For 800.00, 500.00 and 650.00 the maximum is 500.00.
    const double maximum = std::min({fld_line70.m_value.value(), fld_12680.m_value.value(), carryoverRoom});
    // A typed amount survives only while the box is ticked and it fits: under a maximum of 500.00,
    // 300.00 stays but 700.00 becomes 500.00.
    if (!(fld_ws_overwrite_line71.m_value && fld_CryOvrApplied.m_value <= maximum))
        fld_CryOvrApplied.m_value = maximum;
    fld_line72 = fld_12680.m_value - fld_CryOvrApplied.m_value;
    fld_line73.m_value = fld_12670.m_value;
    // What is left of the old carryover plus this year's addition: 500.00 available with 300.00
    // applied and nothing new leaves 200.00.
    fld_line74 = fld_12670.m_value + fld_line72.m_value;
    fld_12690 = fld_line74.m_value - fld_12760.m_value;
    return 0;
}

int TaxData_Sch12::CalculateProvTax()
{
    for (CarryoverSection const &section : kCarryoverSections) {
        CFloatField &base = this->*section.base;
        CFloatField &amount = this->*section.amount;
        if (m_province == section.province) {
            base.m_value = fld_12670.m_value;
            amount = base * section.factor;
        } else {
            // Clearing the other provinces' lines keeps a change of province from leaving an old
            // amount behind.
            base.m_value = 0.0;
            amount.m_value = 0.0;
        }
    }
    for (DifferenceSection const &section : kDifferenceSections) {
        CFloatField &minimumAmount = this->*section.minimumAmount;
        CFloatField &basicFederalTax = this->*section.basicFederalTax;
        CFloatField &difference = this->*section.difference;
        CFloatField &amount = this->*section.amount;
        if (m_province == section.province) {
            minimumAmount.m_value = fld_MinAmt.m_value;
            basicFederalTax.m_value = fld_basicFed.m_value;
            difference = minimumAmount.m_value - basicFederalTax.m_value;
            // Floored before the factor is applied, so the provincial amount can't turn negative.
            floorAtZero(difference);
            amount = difference * section.factor;
        } else {
            minimumAmount.m_value = 0.0;
            basicFederalTax.m_value = 0.0;
            difference.m_value = 0.0;
            amount.m_value = 0.0;
        }
    }
    // The Ontario plug-in writes its own amount.
    if (m_province != PROV_ON)
        fld_on_amt.m_value = 0.0;
    return 0;
}
