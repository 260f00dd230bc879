#include "TaxData_NL_Tax.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_NL_Tax>;
constexpr NetfileAmountForm WholeDollars = NetfileAmountForm::WholeDollars;
constexpr NetfileAmountForm Cents = NetfileAmountForm::Cents;

// The donations in whole dollars, every other line in cents. Lines 11130, 13005 and 13090 (the
// Newfoundland and Labrador tax, which the return carries) are not filed.
constexpr NetfileLine kLines[] = {
    {13012, &TaxData_NL_Tax::fld_13012, WholeDollars},
    {13014, &TaxData_NL_Tax::fld_13014, Cents},
    {13011, &TaxData_NL_Tax::fld_13011, Cents},
    {13013, &TaxData_NL_Tax::fld_13013, Cents},
    {13018, &TaxData_NL_Tax::fld_13018, Cents},
    {13015, &TaxData_NL_Tax::fld_13015, Cents},
    {13016, &TaxData_NL_Tax::fld_13016, Cents},
    {13002, &TaxData_NL_Tax::fld_13002, Cents},
    {13060, &TaxData_NL_Tax::fld_13060, Cents},
};

} // namespace

void TaxData_NL_Tax::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (param)
        setNetfileAmountLines(param->lines, *this, kLines);
}
