#include "TaxData_PE_Tax.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_PE_Tax>;
constexpr NetfileAmountForm WholeDollars = NetfileAmountForm::WholeDollars;
constexpr NetfileAmountForm Cents = NetfileAmountForm::Cents;

// The donations in whole dollars, every other line in cents. Lines 11130, 13105 and 13160 (the
// Prince Edward Island tax, which the return carries) are not filed.
constexpr NetfileLine kLines[] = {
    {13112, &TaxData_PE_Tax::fld_13112, WholeDollars},
    {13114, &TaxData_PE_Tax::fld_13114, Cents},
    {13101, &TaxData_PE_Tax::fld_13101, Cents},
    {13104, &TaxData_PE_Tax::fld_13104, Cents},
    {13118, &TaxData_PE_Tax::fld_13118, Cents},
    {13115, &TaxData_PE_Tax::fld_13115, Cents},
    {13116, &TaxData_PE_Tax::fld_13116, Cents},
    {13102, &TaxData_PE_Tax::fld_13102, Cents},
    {13130, &TaxData_PE_Tax::fld_13130, Cents},
};

} // namespace

void TaxData_PE_Tax::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (param)
        setNetfileAmountLines(param->lines, *this, kLines);
}
