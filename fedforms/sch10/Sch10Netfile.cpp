/*
 * Files Schedule 10 from a constant table that pairs each line number with the field holding its
 * amount; WriteNetfile hands the table and this schedule to the shared writer.
 */
#include "sch10/TaxData_Sch10.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_Sch10>;
constexpr NetfileAmountForm WholeDollars = NetfileAmountForm::WholeDollars;

// The specified income of Part A, the Part XIII amounts of lines 16 and 18 to 20, and Part C's
// lines 48, 49 and 51.
constexpr NetfileLine kLines[] = {
    {10010, &TaxData_Sch10::fld_10010, WholeDollars},
    {10020, &TaxData_Sch10::fld_10020, WholeDollars},
    {10030, &TaxData_Sch10::fld_10030, WholeDollars},
    {10040, &TaxData_Sch10::fld_10040, WholeDollars},
    {10050, &TaxData_Sch10::fld_10050, WholeDollars},
    {10210, &TaxData_Sch10::fld_10210, WholeDollars},
    {10230, &TaxData_Sch10::fld_10230, WholeDollars},
    {10240, &TaxData_Sch10::fld_10240, WholeDollars},
    {10250, &TaxData_Sch10::fld_10250, WholeDollars},
    {10300, &TaxData_Sch10::fld_10300, WholeDollars},
    {10310, &TaxData_Sch10::fld_10310, WholeDollars},
    {10320, &TaxData_Sch10::fld_10320, WholeDollars},
};

} // namespace

// Filing another amount takes only a row in kLines, whose number should agree with the one given
// to the field in its declaration. Without a param nothing is written.
void TaxData_Sch10::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (param)
        setNetfileAmountLines(param->lines, *this, kLines);
}
