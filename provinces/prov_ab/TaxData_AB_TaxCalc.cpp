#include "TaxData_AB_Tax.h"

double TaxData_AB_Tax::_privCalcTaxRaw()
{
    return fillBracketColumn(m_taxStairs, fld_taxinc.m_value, bracketColumns());
}

int TaxData_AB_Tax::CalculateStep1()
{
    calculateTaxOnIncome(bracketColumns(), [this]() { return _privCalcTaxRaw(); }, fld_taxinc, fld_line1, fld_line9,
                         kFlatRate, fld_14401);
    return 0;
}

int TaxData_AB_Tax::CalculateB4FFT()
{
    CalculateStep1();

    // Step 2: donations and gifts tax credit.
    calculateDonationsCredit({&fld_14412, &fld_First200, &fld_Line10, &fld_AfterFirst200, &fld_Line11, &fld_14414},
                             kDonationLowRate, kDonationHighRate);

    // Step 3 to line 21.
    calculateCreditsToLine21({&fld_14401, &fld_14404, &fld_after_14404, &fld_14414, &fld_DntnTC, &fld_EglbDiv,
                              &fld_14418, &fld_NonEglbDiv, &fld_14415, &fld_11130, &fld_14416, &fld_SubTotalCredit,
                              &fld_AfterSubTotalCredit},
                             {kEligibleDividendFactor, kOtherDividendFactor, kMinimumTaxCarryoverFactor});
    return 0;
}

int TaxData_AB_Tax::CalculateAfterSch12()
{
    setByRecalc(fld_14405) = fld_AfterSubTotalCredit.m_value + fld_14402.m_value;
    return 0;
}

int TaxData_AB_Tax::Calculate()
{
    setByRecalc(fld_14540) = fld_14405.m_value - fld_14510.m_value;
    floorAtZero(fld_14540);
    return 0;
}
