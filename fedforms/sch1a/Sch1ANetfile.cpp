#include "sch1a/TaxData_Sch1A.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_Sch1A>;
constexpr NetfileAmountForm WholeDollars = NetfileAmountForm::WholeDollars;

// Each chart's proceeds and 0% gains, and line 1513. The rows, the column-8 totals and the 0%
// total are not filed.
constexpr NetfileLine kLines[] = {
    {1511, &TaxData_Sch1A::fld_1511, WholeDollars},
    {1512, &TaxData_Sch1A::fld_1512, WholeDollars},
    {1521, &TaxData_Sch1A::fld_1521, WholeDollars},
    {1522, &TaxData_Sch1A::fld_1522, WholeDollars},
    {1531, &TaxData_Sch1A::fld_1531, WholeDollars},
    {1532, &TaxData_Sch1A::fld_1532, WholeDollars},
    {1513, &TaxData_Sch1A::fld_1513, WholeDollars},
};

} // namespace

void TaxData_Sch1A::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (param)
        setNetfileAmountLines(param->lines, *this, kLines);
}
