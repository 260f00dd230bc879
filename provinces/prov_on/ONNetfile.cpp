#include "TaxData_ON_Tax.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_ON_Tax>;
constexpr NetfileAmountForm WholeDollars = NetfileAmountForm::WholeDollars;
constexpr NetfileAmountForm Cents = NetfileAmountForm::Cents;

// The donations in whole dollars, every other line in cents. Lines 11130, 13405 and 13460 (the
// Ontario tax, which the return carries) are not filed.
constexpr NetfileLine kLines[] = {
    {13412, &TaxData_ON_Tax::fld_13412, WholeDollars},
    {13414, &TaxData_ON_Tax::fld_13414, Cents},
    {13401, &TaxData_ON_Tax::fld_13401, Cents},
    {13404, &TaxData_ON_Tax::fld_13404, Cents},
    {13419, &TaxData_ON_Tax::fld_13419, Cents},
    {13416, &TaxData_ON_Tax::fld_13416, Cents},
    {13410, &TaxData_ON_Tax::fld_13410, Cents},
    {13402, &TaxData_ON_Tax::fld_13402, Cents},
    {13430, &TaxData_ON_Tax::fld_13430, Cents},
    {13418, &TaxData_ON_Tax::fld_13418, Cents},
    {13415, &TaxData_ON_Tax::fld_13415, Cents},
};

} // namespace

void TaxData_ON_Tax::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (param)
        setNetfileAmountLines(param->lines, *this, kLines);
}
