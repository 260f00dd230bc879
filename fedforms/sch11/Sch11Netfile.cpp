#include "sch11/TaxData_Sch11.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_Sch11>;
constexpr NetfileAmountForm Cents = NetfileAmountForm::Cents;

// The tax and credit lines in cents; the political contributions of line 26 in whole dollars.
// Basic federal tax, federal tax payable and the Quebec abatement reach the filing through the
// return.
constexpr NetfileLine kLines[] = {
    {11080, &TaxData_Sch11::fld_11080, Cents},
    {11100, &TaxData_Sch11::fld_11100, Cents},
    {11101, &TaxData_Sch11::fld_11101, Cents},
    {11102, &TaxData_Sch11::fld_11102, Cents},
    {11108, &TaxData_Sch11::fld_11108, Cents},
    {11109, &TaxData_Sch11::fld_11109, Cents},
    {11130, &TaxData_Sch11::fld_11130, Cents},
    {11160, &TaxData_Sch11::fld_11160, Cents},
    {11180, &TaxData_Sch11::fld_11180, Cents},
    {11190, &TaxData_Sch11::fld_11190, Cents},
    {11191, &TaxData_Sch11::fld_11191, NetfileAmountForm::WholeDollars},
    {11200, &TaxData_Sch11::fld_11200, Cents},
    {11210, &TaxData_Sch11::fld_11210, Cents},
    {11213, &TaxData_Sch11::fld_11213, Cents},
    {11214, &TaxData_Sch11::fld_11214, Cents},
};

} // namespace

void TaxData_Sch11::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (param)
        setNetfileAmountLines(param->lines, *this, kLines);
}
