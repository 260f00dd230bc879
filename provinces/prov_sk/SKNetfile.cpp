#include "TaxData_SK_Tax.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_SK_Tax>;
constexpr NetfileAmountForm WholeDollars = NetfileAmountForm::WholeDollars;
constexpr NetfileAmountForm Cents = NetfileAmountForm::Cents;

// The donations and the political contributions in whole dollars, every other line in cents. Lines
// 11130, 14205 and 14330 (the Saskatchewan tax, which the return carries) are not filed.
constexpr NetfileLine kLines[] = {
    {14212, &TaxData_SK_Tax::fld_14212, WholeDollars},
    {14214, &TaxData_SK_Tax::fld_14214, Cents},
    {14201, &TaxData_SK_Tax::fld_14201, Cents},
    {14206, &TaxData_SK_Tax::fld_14206, Cents},
    {14218, &TaxData_SK_Tax::fld_14218, Cents},
    {14215, &TaxData_SK_Tax::fld_14215, Cents},
    {14216, &TaxData_SK_Tax::fld_14216, Cents},
    {14202, &TaxData_SK_Tax::fld_14202, Cents},
    {14290, &TaxData_SK_Tax::fld_14290, Cents},
    {14321, &TaxData_SK_Tax::fld_14321, WholeDollars},
    {14320, &TaxData_SK_Tax::fld_14320, Cents},
    {14303, &TaxData_SK_Tax::fld_14303, Cents},
    {14340, &TaxData_SK_Tax::fld_14340, Cents},
};

} // namespace

void TaxData_SK_Tax::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (param)
        setNetfileAmountLines(param->lines, *this, kLines);
}
