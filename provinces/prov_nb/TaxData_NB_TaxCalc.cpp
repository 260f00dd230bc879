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
    // Steps 2 and 3 to line 23, the tax before the foreign tax credit.
    AtlanticTaxForm::calculateToLine23(atlanticLines(), kCreditRates);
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
