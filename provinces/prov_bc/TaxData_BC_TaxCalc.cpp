#include "TaxData_BC_Tax.h"

double TaxData_BC_Tax::_privCalcTaxRaw()
{
    return fillBracketColumn(m_taxStairs, fld_taxinc.m_value, bracketColumns());
}

int TaxData_BC_Tax::CalculateStep1()
{
    calculateTaxOnIncome(bracketColumns(), [this]() { return _privCalcTaxRaw(); }, fld_taxinc, fld_line1, fld_line9,
                         kFlatRate, fld_14601);
    return 0;
}

int TaxData_BC_Tax::CalculateB4FFT()
{
    CalculateStep1();

    // Step 2: donations and gifts tax credit.
    const double donations = fld_14612.m_value;
    CFloatField *const greLines[] = {&fld_First200, &fld_Line10, &fld_L3Amt, &fld_Line12, &fld_L2Amt, &fld_Line11,
                                     &fld_GQ_DonaCredit};
    CFloatField *const otherLines[] = {&fld_First200_2, &fld_Line14, &fld_AfterFirst200_2, &fld_Line15,
                                       &fld_Oth_DonaCredit};
    if (m_isGREorQDT) {
        // The first $200 at the lowest rate, what lies within the income taxed at the top rate at
        // that rate, the rest at the rate below it.
        if (donations > kFirstDonations) {
            setByRecalc(fld_First200) = kFirstDonations;
            setByRecalc(fld_Line10) = kDonationFirst200Credit;
        } else {
            setByRecalc(fld_First200) = donations;
            setByRecalc(fld_Line10) = donations * kDonationLowRate;
        }
        const double beyond200 = donations - kFirstDonations;
        const double overTopThreshold = fld_taxinc.m_value - kTopThreshold;
        setByRecalc(fld_L3Amt).m_value = beyond200 > overTopThreshold ? overTopThreshold : beyond200;
        if (fld_L3Amt.m_value < 0.0) {
            fld_L3Amt.m_value = 0.0;
            setByRecalc(fld_Line12) = 0.0;
        } else {
            setByRecalc(fld_Line12) = fld_L3Amt.m_value * kDonationTopRate;
        }
        setByRecalc(fld_L2Amt) = donations - fld_First200.m_value - fld_L3Amt.m_value;
        if (fld_L2Amt.m_value < 0.0) {
            fld_L2Amt.m_value = 0.0;
            setByRecalc(fld_Line11) = 0.0;
        } else {
            setByRecalc(fld_Line11) = fld_L2Amt.m_value * kDonationMiddleRate;
        }
        setByRecalc(fld_GQ_DonaCredit) = fld_Line10.m_value + fld_Line11.m_value + fld_Line12.m_value;
        // Clears the other kind's lines, so none keeps an amount from a recalculation in which the
        // trust was of that kind.
        for (CFloatField *line : otherLines)
            setByRecalc(*line) = 0.0;
        setByRecalc(fld_14614).m_value = fld_GQ_DonaCredit.m_value;
    } else {
        for (CFloatField *line : greLines)
            setByRecalc(*line) = 0.0;
        if (donations > kFirstDonations) {
            setByRecalc(fld_First200_2) = kFirstDonations;
            setByRecalc(fld_Line14) = kDonationFirst200Credit;
        } else {
            setByRecalc(fld_First200_2) = donations;
            setByRecalc(fld_Line14) = donations * kDonationLowRate;
        }
        setByRecalc(fld_AfterFirst200_2) = donations - fld_First200_2.m_value;
        if (fld_AfterFirst200_2.m_value < 0.0) {
            fld_AfterFirst200_2.m_value = 0.0;
            setByRecalc(fld_Line15) = 0.0;
        } else {
            setByRecalc(fld_Line15) = fld_AfterFirst200_2.m_value * kDonationTopRate;
        }
        // Example: donations of 1,000 give 10.12 + 800 × 20.5% = 174.12.
        setByRecalc(fld_Oth_DonaCredit) = fld_Line14.m_value + fld_Line15.m_value;
        setByRecalc(fld_14614).m_value = fld_Oth_DonaCredit.m_value;
    }

    // Step 3 to line 28.
    setByRecalc(fld_after_14604) = fld_14601.m_value + fld_14604.m_value;
    setByRecalc(fld_b4_dividentTax).m_value = fld_14614.m_value;
    setByRecalc(fld_14618) = fld_EglbDiv.m_value * kEligibleDividendFactor;
    setByRecalc(fld_14615) = fld_NonEglbDiv.m_value * kOtherDividendFactor;
    setByRecalc(fld_14616) = fld_11130.m_value * kMinimumTaxCarryoverFactor;
    setByRecalc(fld_after_14616) =
        fld_b4_dividentTax.m_value + fld_14618.m_value + fld_14615.m_value + fld_14616.m_value;
    setByRecalc(fld_line26) = fld_after_14604.m_value - fld_after_14616.m_value;
    floorAtZero(fld_line26);
    setByRecalc(fld_b4_14602).m_value = fld_line26.m_value;
    setByRecalc(fld_14605) = fld_line26.m_value + fld_14602.m_value;
    return 0;
}

int TaxData_BC_Tax::Calculate()
{
    setByRecalc(fld_after_14610) = fld_14605.m_value - fld_14610.m_value;
    floorAtZero(fld_after_14610);
    setByRecalc(fld_14680) = fld_after_14610.m_value - fld_14690.m_value;
    floorAtZero(fld_14680);
    return 0;
}
