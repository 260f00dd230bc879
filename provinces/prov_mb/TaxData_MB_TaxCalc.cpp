/*
 * Computes the Manitoba form in two stages. CalculateB4FFT runs Step 1, the shared credit lines
 * and then the political contributions chart. Calculate takes that chart's credit and fld_14080
 * off fld_14005, so it must run second, once fld_14080 is in.
 */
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

    // Step 2 and Step 3 to line 23.
    AtlanticTaxForm::calculateToLine23(atlanticLines(), kCreditRates);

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
    // Credits of 700 against a tax of 500 leave -200, which becomes 0 here.
    floorAtZero(fld_14170);
    return 0;
}
