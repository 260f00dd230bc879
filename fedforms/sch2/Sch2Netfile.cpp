#include "sch2/TaxData_Sch2.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_Sch2>;
constexpr NetfileAmountForm WholeDollars = NetfileAmountForm::WholeDollars;

// Columns 1 and 2 of the three rows and the total of column 3.
constexpr NetfileLine kLines[] = {
    {2351, &TaxData_Sch2::fld_2351, WholeDollars}, {2352, &TaxData_Sch2::fld_2352, WholeDollars},
    {2321, &TaxData_Sch2::fld_2321, WholeDollars}, {2322, &TaxData_Sch2::fld_2322, WholeDollars},
    {2341, &TaxData_Sch2::fld_2341, WholeDollars}, {2342, &TaxData_Sch2::fld_2342, WholeDollars},
    {2363, &TaxData_Sch2::fld_2363, WholeDollars},
};

} // namespace

void TaxData_Sch2::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    // Without a parameter block there is nowhere to put the lines, so the call does nothing.
    if (param)
        setNetfileAmountLines(param->lines, *this, kLines);
}
