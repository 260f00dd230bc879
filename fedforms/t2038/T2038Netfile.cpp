#include "t2038/TaxData_T2038New.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_T2038New>;
constexpr NetfileAmountForm Dollars = NetfileAmountForm::WholeDollars;
constexpr NetfileAmountForm Cents = NetfileAmountForm::Cents;

// The lines the form prints beside its expenditures and bases (the fields' own line codes are the
// older, shorter ones) and the carrybacks; no credit worked out from them is filed.
constexpr NetfileLine kLines[] = {
    {67120, &TaxData_T2038New::fld_6712, Dollars},   {67130, &TaxData_T2038New::fld_6715, Dollars},
    {67135, &TaxData_T2038New::fld_6725, Cents},     {67140, &TaxData_T2038New::fld_6714, Dollars},
    {67170, &TaxData_T2038New::fld_6717, Dollars},   {67175, &TaxData_T2038New::fld_67175, Dollars},
    {67180, &TaxData_T2038New::fld_67180, Dollars},  {67184, &TaxData_T2038New::fld_67184, Dollars},
    {67185, &TaxData_T2038New::fld_67185, Dollars},  {67193, &TaxData_T2038New::fld_6726, Dollars},
    {67195, &TaxData_T2038New::fld_6713, Dollars},   {67200, &TaxData_T2038New::fld_6720, Cents},
    {67210, &TaxData_T2038New::fld_6721, Cents},     {67220, &TaxData_T2038New::fld_6722, Cents},
};

} // namespace

void TaxData_T2038New::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (param)
        setNetfileAmountLines(param->lines, *this, kLines);
}
