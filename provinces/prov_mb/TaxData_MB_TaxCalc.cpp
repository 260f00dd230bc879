#include "TaxData_MB_Tax.h"

double TaxData_MB_Tax::_privCalcTaxRaw()
{
    return fillBracketColumn(m_taxStairs, fld_taxinc.m_value, bracketColumns());
}

int TaxData_MB_Tax::CalculateStep1()
{
    calculateTaxOnIncome(bracketColumns(), [this]() { return _privCalcTaxRaw(); }, fld_taxinc, fld_line1, fld_line9,
                         kFlatRate, fld_14021);
    return 0;
}

int TaxData_MB_Tax::CalculateB4FFT()
{
    CalculateStep1();

    // Step 2: donations and gifts tax credit.
    calculateDonationsCredit({&fld_14012, &fld_First200, &fld_Line10, &fld_AfterFirst200, &fld_Line11, &fld_14014},
                             kDonationLowRate, kDonationHighRate);

    // Step 3 to line 23.
    calculateCreditsToLine21({&fld_14021, &fld_14022, &fld_after_14022, &fld_14014, &fld_DntnTC, &fld_EglbDiv,
                              &fld_14018, &fld_NonEglbDiv, &fld_14015, &fld_11130, &fld_14016, &fld_SubTotalCredit,
                              &fld_AfterSubTotalCredit},
                             {kEligibleDividendFactor, kOtherDividendFactor, kMinimumTaxCarryoverFactor});
    setByRecalc(fld_14005) = fld_AfterSubTotalCredit.m_value + fld_14002.m_value;

    // The line 25 chart on the contributions of line 24; the credit is kept unrounded.
    setByRecalc(fld_PolCntrAmt).m_value = fld_14141.m_value;
    setByRecalc(fld_14140).m_value = fillContributionChart(fld_14141.m_value, kPoliticalTiers, kPoliticalLimit,
                                                           kPoliticalMaximumCredit, politicalColumns());
    return 0;
}

int TaxData_MB_Tax::Calculate()
{
    setByRecalc(fld_after_14080) = fld_14140.m_value + fld_14080.m_value;
    setByRecalc(fld_14170) = fld_14005.m_value - fld_after_14080.m_value;
    floorAtZero(fld_14170);
    return 0;
}
