#include "TaxData_NU_Tax.h"

double TaxData_NU_Tax::_privCalcTaxRaw()
{
    return fillBracketColumn(m_taxStairs, fld_taxinc.m_value, bracketColumns());
}

int TaxData_NU_Tax::CalculateStep1()
{
    // The bracket calculation goes in as a callable, leaving calculateTaxOnIncome to decide
    // whether it runs.
    calculateTaxOnIncome(bracketColumns(), [this]() { return _privCalcTaxRaw(); }, fld_taxinc, fld_line1, fld_line9,
                         kFlatRate, fld_13701);
    return 0;
}

int TaxData_NU_Tax::CalculateB4FFT()
{
    CalculateStep1();
    AtlanticTaxForm::calculateToLine23(atlanticLines(), kCreditRates);
    return 0;
}

int TaxData_NU_Tax::Calculate()
{
    AtlanticTaxForm::calculateLine25(atlanticLines());
    return 0;
}
