#include "sch8/TaxData_Sch8.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_Sch8>;
constexpr NetfileAmountForm WholeDollars = NetfileAmountForm::WholeDollars;

// Lines 1 and 2, the carrying charges of lines 13 to 16, and lines 21 and 28. The totals, the
// amounts designated to beneficiaries and the gross-ups are not filed.
constexpr NetfileLine kLines[] = {
    {8110, &TaxData_Sch8::fld_8110, WholeDollars},
    {8120, &TaxData_Sch8::fld_8120, WholeDollars},
    {8160, &TaxData_Sch8::fld_8160, WholeDollars},
    {8170, &TaxData_Sch8::fld_8170, WholeDollars},
    {8180, &TaxData_Sch8::fld_8180, WholeDollars},
    {8190, &TaxData_Sch8::fld_8190, WholeDollars},
    {8239, &TaxData_Sch8::fld_8239, WholeDollars},
    {8240, &TaxData_Sch8::fld_8240, WholeDollars},
};

} // namespace

void TaxData_Sch8::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (param)
        setNetfileAmountLines(param->lines, *this, kLines);
}
