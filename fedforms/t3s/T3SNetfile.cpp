#include "t3s/TaxData_T3S.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_T3S>;
constexpr NetfileAmountForm kCents = NetfileAmountForm::Cents;

// The tax, the payments and the balance, with cents as the trust return files its taxes. The
// amount enclosed and the refund code are not lines.
constexpr NetfileLine kLines[] = {
    {241, &TaxData_T3S::fld_241, kCents},
    {190, &TaxData_T3S::fld_190, kCents},
    {10, &TaxData_T3S::fld_010, kCents},
    {90, &TaxData_T3S::fld_090, kCents},
};

} // namespace

void TaxData_T3S::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (param)
        setNetfileAmountLines(param->lines, *this, kLines);
}
