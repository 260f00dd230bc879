#include "TaxData_NB_Tax.h"

double TaxData_NB_Tax::_privCalcTaxRaw()
{
    return fillBracketColumn(m_taxStairs, fld_taxinc.m_value, bracketColumns());
}

int TaxData_NB_Tax::CalculateStep1()
{
    calculateTaxOnIncome(bracketColumns(), [this]() { return _privCalcTaxRaw(); }, fld_taxinc, fld_line1, fld_line9,
                         kFlatRate, fld_13301);
    return 0;
}

int TaxData_NB_Tax::CalculateB4FFT()
{
    CalculateStep1();

    // Step 2: donations and gifts tax credit.
    calculateDonationsCredit({&fld_13312, &fld_First200, &fld_Line10, &fld_AfterFirst200, &fld_Line11, &fld_13314},
                             kDonationLowRate, kDonationHighRate);

    // Step 3 to line 23, the tax before the foreign tax credit.
    calculateCreditsToLine21({&fld_13301, &fld_13304, &fld_after_13304, &fld_13314, &fld_DntnTC, &fld_EglbDiv,
                              &fld_13318, &fld_NonEglbDiv, &fld_13315, &fld_11130, &fld_13316, &fld_SubTotalCredit,
                              &fld_AfterSubTotalCredit},
                             {kEligibleDividendFactor, kOtherDividendFactor, kMinimumTaxCarryoverFactor});
    setByRecalc(fld_13305) = fld_AfterSubTotalCredit.m_value + fld_13302.m_value;
    return 0;
}

int TaxData_NB_Tax::Calculate()
{
    // Line 25 is negative when the foreign tax credit passes line 23; line 26, the typed small
    // business investor tax credit, is taken off it as it is.
    setByRecalc(fld_after_13330) = fld_13305.m_value - fld_13330.m_value;
    setByRecalc(fld_13340) = fld_after_13330.m_value - fld_13335.m_value;
    floorAtZero(fld_13340);
    return 0;
}
