#include "TaxData_NT_Tax.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_NT_Tax>;
constexpr NetfileAmountForm WholeDollars = NetfileAmountForm::WholeDollars;
constexpr NetfileAmountForm Cents = NetfileAmountForm::Cents;

// The donations in whole dollars, every other line in cents. Lines 11130, 14705 and 14760 (the
// Northwest Territories tax, which the return carries) are not filed.
constexpr NetfileLine kLines[] = {
    {14712, &TaxData_NT_Tax::fld_14712, WholeDollars},
    {14714, &TaxData_NT_Tax::fld_14714, Cents},
    {14701, &TaxData_NT_Tax::fld_14701, Cents},
    {14704, &TaxData_NT_Tax::fld_14704, Cents},
    {14718, &TaxData_NT_Tax::fld_14718, Cents},
    {14715, &TaxData_NT_Tax::fld_14715, Cents},
    {14716, &TaxData_NT_Tax::fld_14716, Cents},
    {14702, &TaxData_NT_Tax::fld_14702, Cents},
    {14730, &TaxData_NT_Tax::fld_14730, Cents},
};

} // namespace

void TaxData_NT_Tax::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (param)
        setNetfileAmountLines(param->lines, *this, kLines);
}
