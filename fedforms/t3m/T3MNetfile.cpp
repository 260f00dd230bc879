#include "t3m/TaxData_T3M.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_T3M>;
constexpr NetfileAmountForm kCents = NetfileAmountForm::Cents;

// The income in whole dollars; the taxes, the payments and the balance with cents, as the trust
// return files its taxes. The rate, the amount enclosed and the refund code are not lines.
constexpr NetfileLine kLines[] = {
    {295, &TaxData_T3M::fld_295, NetfileAmountForm::WholeDollars},
    {175, &TaxData_T3M::fld_175, kCents},
    {176, &TaxData_T3M::fld_176, kCents},
    {190, &TaxData_T3M::fld_190, kCents},
    {10, &TaxData_T3M::fld_010, kCents},
    {90, &TaxData_T3M::fld_090, kCents},
};

} // namespace

void TaxData_T3M::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (param)
        setNetfileAmountLines(param->lines, *this, kLines);
}
