#include "TaxData_MB_Tax.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_MB_Tax>;
constexpr NetfileAmountForm WholeDollars = NetfileAmountForm::WholeDollars;
constexpr NetfileAmountForm Cents = NetfileAmountForm::Cents;

// The donations and the political contributions in whole dollars, every other line in cents. Lines
// 11130, 14005 and 14170 (the Manitoba tax, which the return carries) are not filed.
constexpr NetfileLine kLines[] = {
    {14012, &TaxData_MB_Tax::fld_14012, WholeDollars},
    {14014, &TaxData_MB_Tax::fld_14014, Cents},
    {14021, &TaxData_MB_Tax::fld_14021, Cents},
    {14022, &TaxData_MB_Tax::fld_14022, Cents},
    {14018, &TaxData_MB_Tax::fld_14018, Cents},
    {14015, &TaxData_MB_Tax::fld_14015, Cents},
    {14016, &TaxData_MB_Tax::fld_14016, Cents},
    {14002, &TaxData_MB_Tax::fld_14002, Cents},
    {14141, &TaxData_MB_Tax::fld_14141, WholeDollars},
    {14140, &TaxData_MB_Tax::fld_14140, Cents},
    {14080, &TaxData_MB_Tax::fld_14080, Cents},
};

} // namespace

void TaxData_MB_Tax::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (param)
        setNetfileAmountLines(param->lines, *this, kLines);
}
