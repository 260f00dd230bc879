#include "TaxData_NS_Tax.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_NS_Tax>;
constexpr NetfileAmountForm WholeDollars = NetfileAmountForm::WholeDollars;
constexpr NetfileAmountForm Cents = NetfileAmountForm::Cents;

// The donations and the political contributions in whole dollars, every other line in cents.
// Lines 11130, 13205 and 13260 (the Nova Scotia tax, which the return carries) are not filed.
constexpr NetfileLine kLines[] = {
    {13212, &TaxData_NS_Tax::fld_13212, WholeDollars},
    {13214, &TaxData_NS_Tax::fld_13214, Cents},
    {13201, &TaxData_NS_Tax::fld_13201, Cents},
    {13204, &TaxData_NS_Tax::fld_13204, Cents},
    {13218, &TaxData_NS_Tax::fld_13218, Cents},
    {13215, &TaxData_NS_Tax::fld_13215, Cents},
    {13216, &TaxData_NS_Tax::fld_13216, Cents},
    {13202, &TaxData_NS_Tax::fld_13202, Cents},
    {13230, &TaxData_NS_Tax::fld_13230, Cents},
    {13241, &TaxData_NS_Tax::fld_13241, WholeDollars},
    {13240, &TaxData_NS_Tax::fld_13240, Cents},
};

} // namespace

void TaxData_NS_Tax::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (param)
        setNetfileAmountLines(param->lines, *this, kLines);
}
