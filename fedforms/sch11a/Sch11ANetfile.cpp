/*
 * Hands the Schedule 11A donation and gift amounts to the electronic filing output. A constant
 * table pairs each filed line number with the field member that holds it, and WriteNetfile passes
 * that table with this object to the shared line writer.
 */
#include "sch11a/TaxData_Sch11A.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_Sch11A>;
constexpr NetfileAmountForm WholeDollars = NetfileAmountForm::WholeDollars;

// The typed donation and gift lines; the limits, totals and credits are not filed.
constexpr NetfileLine kLines[] = {
    {11126, &TaxData_Sch11A::fld_11126, WholeDollars},
    {11127, &TaxData_Sch11A::fld_11127, WholeDollars},
    {11128, &TaxData_Sch11A::fld_11128, WholeDollars},
    {11129, &TaxData_Sch11A::fld_11129, WholeDollars},
    {11117, &TaxData_Sch11A::fld_11117, WholeDollars},
    {11123, &TaxData_Sch11A::fld_11123, WholeDollars},
    {11124, &TaxData_Sch11A::fld_11124, WholeDollars},
    {11122, &TaxData_Sch11A::fld_11122, WholeDollars},
    {11118, &TaxData_Sch11A::fld_11118, WholeDollars},
    {11119, &TaxData_Sch11A::fld_11119, WholeDollars},
    {11125, &TaxData_Sch11A::fld_11125, WholeDollars},
};

} // namespace

void TaxData_Sch11A::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    // Without a parameter object there is no line store to fill, so nothing is written.
    if (param)
        setNetfileAmountLines(param->lines, *this, kLines);
}
