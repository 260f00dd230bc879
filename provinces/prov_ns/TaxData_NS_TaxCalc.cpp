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
    // Steps 2 and 3 to line 23, the tax before the foreign tax credit.
    AtlanticTaxForm::calculateToLine23(atlanticLines(), kCreditRates);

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
