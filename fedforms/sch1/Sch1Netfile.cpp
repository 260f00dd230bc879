/*
 * Hands Schedule 1's filed amounts to the netfile lines through a constant table that pairs each
 * line number with a pointer to a member. The table names members and holds no values, so one
 * table serves every schedule, and WriteNetfile supplies the object to read them from. Filing one
 * more amount takes only one more entry.
 */
#include "sch1/TaxData_Sch1.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_Sch1>;
constexpr NetfileAmountForm WholeDollars = NetfileAmountForm::WholeDollars;

// The section totals and the Part 3 lines, in whole dollars. The rows, the shares, the extra
// entries, the net listed-personal-property gain and the Part 3 subtotals are not filed.
constexpr NetfileLine kLines[] = {
    {1011, &TaxData_Sch1::fld_1011, WholeDollars}, {1012, &TaxData_Sch1::fld_1012, WholeDollars},
    {1021, &TaxData_Sch1::fld_1021, WholeDollars}, {1022, &TaxData_Sch1::fld_1022, WholeDollars},
    {1031, &TaxData_Sch1::fld_1031, WholeDollars}, {1032, &TaxData_Sch1::fld_1032, WholeDollars},
    {1041, &TaxData_Sch1::fld_1041, WholeDollars}, {1042, &TaxData_Sch1::fld_1042, WholeDollars},
    {1051, &TaxData_Sch1::fld_1051, WholeDollars}, {1052, &TaxData_Sch1::fld_1052, WholeDollars},
    {1061, &TaxData_Sch1::fld_1061, WholeDollars}, {1062, &TaxData_Sch1::fld_1062, WholeDollars},
    {1071, &TaxData_Sch1::fld_1071, WholeDollars}, {1072, &TaxData_Sch1::fld_1072, WholeDollars},
    {1080, &TaxData_Sch1::fld_1080, WholeDollars}, {1100, &TaxData_Sch1::fld_1100, WholeDollars},
    {1101, &TaxData_Sch1::fld_1101, WholeDollars}, {1130, &TaxData_Sch1::fld_1130, WholeDollars},
    {1170, &TaxData_Sch1::fld_1170, WholeDollars}, {1191, &TaxData_Sch1::fld_1191, WholeDollars},
    {1646, &TaxData_Sch1::fld_1646, WholeDollars}, {1091, &TaxData_Sch1::fld_1091, WholeDollars},
    {1092, &TaxData_Sch1::fld_1092, WholeDollars}, {1220, &TaxData_Sch1::fld_1220, WholeDollars},
};

} // namespace

// The mode makes no difference: the same lines are handed over in each. With a null param the call
// does nothing.
void TaxData_Sch1::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (param)
        setNetfileAmountLines(param->lines, *this, kLines);
}
