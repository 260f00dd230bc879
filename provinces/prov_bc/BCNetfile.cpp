#include "TaxData_BC_Tax.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_BC_Tax>;
constexpr NetfileAmountForm WholeDollars = NetfileAmountForm::WholeDollars;
constexpr NetfileAmountForm Cents = NetfileAmountForm::Cents;

// The donations in whole dollars, every other line in cents. Lines 14605 and 14680 (the British
// Columbia tax, which the return carries) are not filed.
constexpr NetfileLine kLines[] = {
    {14612, &TaxData_BC_Tax::fld_14612, WholeDollars},
    {14614, &TaxData_BC_Tax::fld_14614, Cents},
    {14601, &TaxData_BC_Tax::fld_14601, Cents},
    {14604, &TaxData_BC_Tax::fld_14604, Cents},
    {14618, &TaxData_BC_Tax::fld_14618, Cents},
    {14615, &TaxData_BC_Tax::fld_14615, Cents},
    {14616, &TaxData_BC_Tax::fld_14616, Cents},
    {14602, &TaxData_BC_Tax::fld_14602, Cents},
    {14610, &TaxData_BC_Tax::fld_14610, Cents},
    {14690, &TaxData_BC_Tax::fld_14690, Cents},
};

} // namespace

void TaxData_BC_Tax::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (param)
        setNetfileAmountLines(param->lines, *this, kLines);
}
