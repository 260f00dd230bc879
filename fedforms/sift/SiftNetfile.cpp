#include "sift/TaxData_CHRTS_SIFT.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_CHRTS_SIFT>;
constexpr NetfileAmountForm WholeDollars = NetfileAmountForm::WholeDollars;

// The taxable distributions, the non-deductible distributions and the Chart 5 adjustment. Lines
// 11080, 11152 and 58 reach the filing through Schedule 11 and the provincial forms.
constexpr NetfileLine kLines[] = {
    {57, &TaxData_CHRTS_SIFT::fld_57, WholeDollars},
    {473, &TaxData_CHRTS_SIFT::fld_473, WholeDollars},
    {8241, &TaxData_CHRTS_SIFT::fld_8241, WholeDollars},
};

} // namespace

void TaxData_CHRTS_SIFT::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (param)
        setNetfileAmountLines(param->lines, *this, kLines);
}
