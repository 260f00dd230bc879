#include "TaxData_AB_Tax.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_AB_Tax>;
constexpr NetfileAmountForm WholeDollars = NetfileAmountForm::WholeDollars;
constexpr NetfileAmountForm Cents = NetfileAmountForm::Cents;

// The donations in whole dollars, every other line in cents. Lines 11130, 14405 and 14540 (the
// Alberta tax, which the return carries) are not filed.
constexpr NetfileLine kLines[] = {
    {14412, &TaxData_AB_Tax::fld_14412, WholeDollars},
    {14414, &TaxData_AB_Tax::fld_14414, Cents},
    {14401, &TaxData_AB_Tax::fld_14401, Cents},
    {14404, &TaxData_AB_Tax::fld_14404, Cents},
    {14418, &TaxData_AB_Tax::fld_14418, Cents},
    {14415, &TaxData_AB_Tax::fld_14415, Cents},
    {14416, &TaxData_AB_Tax::fld_14416, Cents},
    {14402, &TaxData_AB_Tax::fld_14402, Cents},
    {14510, &TaxData_AB_Tax::fld_14510, Cents},
};

} // namespace

void TaxData_AB_Tax::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (param)
        setNetfileAmountLines(param->lines, *this, kLines);
}
