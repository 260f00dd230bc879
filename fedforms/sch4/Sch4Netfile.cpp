/*
 * Files the schedule's typed amounts by handing a table of line codes and member pointers to the
 * shared line writer, so a further whole-dollar line needs only a new row.
 */
#include "sch4/TaxData_Sch4.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_Sch4>;
constexpr NetfileAmountForm WholeDollars = NetfileAmountForm::WholeDollars;

// The typed lines that carry a line code. The calculated lines (4112, 4140, 4300, 4320, 4330)
// are not filed.
constexpr NetfileLine kLines[] = {
    {4020, &TaxData_Sch4::fld_4020, WholeDollars},
    {4030, &TaxData_Sch4::fld_4030, WholeDollars},
    {4040, &TaxData_Sch4::fld_4040, WholeDollars},
    {4050, &TaxData_Sch4::fld_4050, WholeDollars},
    {4070, &TaxData_Sch4::fld_4070, WholeDollars},
    {4080, &TaxData_Sch4::fld_4080, WholeDollars},
    {4130, &TaxData_Sch4::fld_4130, WholeDollars},
    {4250, &TaxData_Sch4::fld_4250, WholeDollars},
    {4260, &TaxData_Sch4::fld_4260, WholeDollars},
    {4310, &TaxData_Sch4::fld_4310, WholeDollars},
};

} // namespace

void TaxData_Sch4::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    // A null param leaves nowhere to put the lines, so nothing is filed; the mode makes no
    // difference.
    if (param)
        setNetfileAmountLines(param->lines, *this, kLines);
}
