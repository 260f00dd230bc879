#include "TaxData_NS_Tax.h"

#include <algorithm>

double TaxData_NS_Tax::_privCalcTaxRaw()
{
    return fillBracketColumn(m_taxStairs, fld_taxinc.m_value, bracketColumns());
}

int TaxData_NS_Tax::CalculateStep1()
{
    calculateTaxOnIncome(bracketColumns(), [this]() { return _privCalcTaxRaw(); }, fld_taxinc, fld_line1, fld_line9,
                         kFlatRate, fld_13201);
    return 0;
}

int TaxData_NS_Tax::CalculateB4FFT()
{
    CalculateStep1();

    // Step 2: donations and gifts tax credit.
    calculateDonationsCredit({&fld_13212, &fld_First200, &fld_Line10, &fld_AfterFirst200, &fld_Line11, &fld_13214},
                             kDonationLowRate, kDonationHighRate);

    // Step 3 to line 23, the tax before the foreign tax credit.
    calculateCreditsToLine21({&fld_13201, &fld_13204, &fld_after_13204, &fld_13214, &fld_DntnTC, &fld_EglbDiv,
                              &fld_13218, &fld_NonEglbDiv, &fld_13215, &fld_11130, &fld_13216, &fld_after_13216,
                              &fld_AfterSubTotalCredit},
                             {kEligibleDividendFactor, kOtherDividendFactor, kMinimumTaxCarryoverFactor});
    setByRecalc(fld_13205) = fld_AfterSubTotalCredit.m_value + fld_13202.m_value;

    // Line 26: the political contributions tax credit, 75% of the contributions up to $750.
    setByRecalc(fld_13240) = std::min(fld_13241.m_value * kPoliticalCreditRate, kPoliticalCreditLimit);
    return 0;
}

int TaxData_NS_Tax::Calculate()
{
    setByRecalc(fld_after_13240) = fld_13230.m_value + fld_13240.m_value;
    setByRecalc(fld_13260) = fld_13205.m_value - fld_after_13240.m_value;
    floorAtZero(fld_13260);
    return 0;
}
