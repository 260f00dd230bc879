#include "sch3/TaxData_Sch3.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_Sch3>;
constexpr NetfileAmountForm WholeDollars = NetfileAmountForm::WholeDollars;

// Lines 13, 18, 26 and 27. Line 30 (3340) is only shown, never filed.
constexpr NetfileLine kLines[] = {
    {3200, &TaxData_Sch3::fld_3200, WholeDollars},
    {3230, &TaxData_Sch3::fld_3230, WholeDollars},
    {3321, &TaxData_Sch3::fld_3321, WholeDollars},
    {3322, &TaxData_Sch3::fld_3322, WholeDollars},
};

} // namespace

void TaxData_Sch3::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    // A null parameter block means nothing is written.
    if (param)
        setNetfileAmountLines(param->lines, *this, kLines);
}
