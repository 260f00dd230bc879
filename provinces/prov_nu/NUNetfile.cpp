#include "TaxData_NU_Tax.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_NU_Tax>;
constexpr NetfileAmountForm WholeDollars = NetfileAmountForm::WholeDollars;
constexpr NetfileAmountForm Cents = NetfileAmountForm::Cents;

// The donations in whole dollars, every other line in cents. Lines 11130, 13705 and 13760 (the
// Nunavut tax, which the return carries) are not filed.
constexpr NetfileLine kLines[] = {
    {13712, &TaxData_NU_Tax::fld_13712, WholeDollars},
    {13714, &TaxData_NU_Tax::fld_13714, Cents},
    {13701, &TaxData_NU_Tax::fld_13701, Cents},
    {13704, &TaxData_NU_Tax::fld_13704, Cents},
    {13718, &TaxData_NU_Tax::fld_13718, Cents},
    {13715, &TaxData_NU_Tax::fld_13715, Cents},
    {13716, &TaxData_NU_Tax::fld_13716, Cents},
    {13702, &TaxData_NU_Tax::fld_13702, Cents},
    {13730, &TaxData_NU_Tax::fld_13730, Cents},
};

} // namespace

void TaxData_NU_Tax::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (param)
        setNetfileAmountLines(param->lines, *this, kLines);
}
