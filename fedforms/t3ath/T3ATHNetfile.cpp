#include "t3ath/TaxData_T3ATH_Ind.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_T3ATH_Ind>;
constexpr NetfileAmountForm kDollars = NetfileAmountForm::WholeDollars;
constexpr NetfileAmountForm kCents = NetfileAmountForm::Cents;

// The amount taxable in whole dollars; the taxes, the payments and the balance with cents, as the
// trust return files its taxes. Lines 1, 2 and 4 have no code; the amount enclosed and the refund
// code are not lines.
constexpr NetfileLine kLines[] = {
    {270, &TaxData_T3ATH_Ind::fld_270, kDollars}, {241, &TaxData_T3ATH_Ind::fld_241, kCents},
    {140, &TaxData_T3ATH_Ind::fld_140, kCents},   {170, &TaxData_T3ATH_Ind::fld_170, kCents},
    {190, &TaxData_T3ATH_Ind::fld_190, kCents},   {10, &TaxData_T3ATH_Ind::fld_010, kCents},
    {90, &TaxData_T3ATH_Ind::fld_090, kCents},
};

} // namespace

void TaxData_T3ATH_Ind::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (param)
        setNetfileAmountLines(param->lines, *this, kLines);
}
