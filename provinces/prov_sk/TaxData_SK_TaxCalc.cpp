#include "TaxData_SK_Tax.h"

double TaxData_SK_Tax::_privCalcTaxRaw()
{
    return fillBracketColumn(m_taxStairs, fld_taxinc.m_value, bracketColumns());
}

int TaxData_SK_Tax::CalculateStep1()
{
    calculateTaxOnIncome(bracketColumns(), [this]() { return _privCalcTaxRaw(); }, fld_taxinc, fld_line1, fld_line9,
                         kFlatRate, fld_14201);
    return 0;
}

int TaxData_SK_Tax::CalculateB4FFT()
{
    CalculateStep1();

    // Step 2: donations and gifts tax credit.
    calculateDonationsCredit({&fld_14212, &fld_First200, &fld_Line10, &fld_AfterFirst200, &fld_Line11, &fld_14214},
                             kDonationLowRate, kDonationHighRate);

    // Step 3 to line 23.
    calculateCreditsToLine21({&fld_14201, &fld_14206, &fld_after_14206, &fld_14214, &fld_DntnTC, &fld_EglbDiv,
                              &fld_14218, &fld_NonEglbDiv, &fld_14215, &fld_11130, &fld_14216, &fld_SubTotalCredit,
                              &fld_AfterSubTotalCredit},
                             {kEligibleDividendFactor, kOtherDividendFactor, kMinimumTaxCarryoverFactor});
    setByRecalc(fld_14205) = fld_AfterSubTotalCredit.m_value + fld_14202.m_value;
    return 0;
}

int TaxData_SK_Tax::Calculate()
{
    // The line 26 chart on the contributions of line 25; the credit is kept unrounded.
    setByRecalc(fld_PolCntrAmt).m_value = fld_14321.m_value;
    setByRecalc(fld_14320).m_value = fillContributionChart(fld_14321.m_value, kPoliticalTiers, kPoliticalLimit,
                                                           kPoliticalMaximumCredit, politicalColumns());

    setByRecalc(fld_after_14303) = fld_14320.m_value + fld_14290.m_value + fld_14303.m_value + fld_14340.m_value;
    setByRecalc(fld_14330) = fld_14205.m_value - fld_after_14303.m_value;
    floorAtZero(fld_14330);
    return 0;
}
