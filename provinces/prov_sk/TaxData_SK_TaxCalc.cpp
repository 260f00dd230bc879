#include "TaxData_SK_Tax.h"

double TaxData_SK_Tax::_privCalcTaxRaw()
{
    return fillBracketColumn(m_taxStairs, fld_taxinc.m_value, bracketColumns());
}

int TaxData_SK_Tax::CalculateStep1()
{
    // The graduated tax is passed as a callable, leaving calculateTaxOnIncome to decide whether it
    // runs.
    calculateTaxOnIncome(bracketColumns(), [this]() { return _privCalcTaxRaw(); }, fld_taxinc, fld_line1, fld_line9,
                         kFlatRate, fld_14201);
    return 0;
}

int TaxData_SK_Tax::CalculateB4FFT()
{
    CalculateStep1();

    // Step 2 and Step 3 to line 23.
    AtlanticTaxForm::calculateToLine23(atlanticLines(), kCreditRates);
    return 0;
}

int TaxData_SK_Tax::Calculate()
{
    // The line 26 chart on the contributions of line 25; the credit is kept unrounded.
    setByRecalc(fld_PolCntrAmt).m_value = fld_14321.m_value;
    // For example, contributions of $1,000 give 250 / 3 + 475, about 558.33.
    setByRecalc(fld_14320).m_value = fillContributionChart(fld_14321.m_value, kPoliticalTiers, kPoliticalLimit,
                                                           kPoliticalMaximumCredit, politicalColumns());

    setByRecalc(fld_after_14303) = fld_14320.m_value + fld_14290.m_value + fld_14303.m_value + fld_14340.m_value;
    setByRecalc(fld_14330) = fld_14205.m_value - fld_after_14303.m_value;
    floorAtZero(fld_14330);
    return 0;
}
