#include "t2043/TaxData_T2043.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_T2043>;
constexpr NetfileAmountForm Dollars = NetfileAmountForm::WholeDollars;

// Line 67061 and the expenses of Part 2; no credit, Part 3 to 5 or chart line is filed.
constexpr NetfileLine kLines[] = {
    {67061, &TaxData_T2043::fld_67061, Dollars}, {67063, &TaxData_T2043::fld_67063, Dollars},
    {67064, &TaxData_T2043::fld_67064, Dollars}, {67065, &TaxData_T2043::fld_67065, Dollars},
    {67066, &TaxData_T2043::fld_67066, Dollars},
};

} // namespace

void TaxData_T2043::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (!param)
        return;
    setNetfileAmountLines(param->lines, *this, kLines);
    if (fld_b67062.m_value)
        param->lines[netfileLineKey(67062)] = CString("1");
}
