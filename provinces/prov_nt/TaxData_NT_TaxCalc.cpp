#include "TaxData_NT_Tax.h"

double TaxData_NT_Tax::_privCalcTaxRaw()
{
    return fillBracketColumn(m_taxStairs, fld_taxinc.m_value, bracketColumns());
}

int TaxData_NT_Tax::CalculateStep1()
{
    calculateTaxOnIncome(bracketColumns(), [this]() { return _privCalcTaxRaw(); }, fld_taxinc, fld_line1, fld_line9,
                         kFlatRate, fld_14701);
    return 0;
}

int TaxData_NT_Tax::CalculateB4FFT()
{
    CalculateStep1();
    AtlanticTaxForm::calculateToLine23(atlanticLines(), kCreditRates);
    return 0;
}

int TaxData_NT_Tax::Calculate()
{
    AtlanticTaxForm::calculateLine25(atlanticLines());
    return 0;
}
