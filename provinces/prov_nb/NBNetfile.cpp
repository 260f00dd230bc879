#include "TaxData_NB_Tax.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_NB_Tax>;
constexpr NetfileAmountForm WholeDollars = NetfileAmountForm::WholeDollars;
constexpr NetfileAmountForm Cents = NetfileAmountForm::Cents;

// The donations in whole dollars, every other line in cents. Lines 11130, 13305 and 13340 (the
// New Brunswick tax, which the return carries) are not filed.
constexpr NetfileLine kLines[] = {
    {13312, &TaxData_NB_Tax::fld_13312, WholeDollars},
    {13314, &TaxData_NB_Tax::fld_13314, Cents},
    {13301, &TaxData_NB_Tax::fld_13301, Cents},
    {13304, &TaxData_NB_Tax::fld_13304, Cents},
    {13318, &TaxData_NB_Tax::fld_13318, Cents},
    {13315, &TaxData_NB_Tax::fld_13315, Cents},
    {13316, &TaxData_NB_Tax::fld_13316, Cents},
    {13302, &TaxData_NB_Tax::fld_13302, Cents},
    {13330, &TaxData_NB_Tax::fld_13330, Cents},
    {13335, &TaxData_NB_Tax::fld_13335, Cents},
};

} // namespace

void TaxData_NB_Tax::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (param)
        setNetfileAmountLines(param->lines, *this, kLines);
}
