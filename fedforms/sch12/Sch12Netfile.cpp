#include "sch12/TaxData_Sch12.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_Sch12>;
constexpr NetfileAmountForm Cents = NetfileAmountForm::Cents;
constexpr NetfileAmountForm WholeDollars = NetfileAmountForm::WholeDollars;

// The carryover lines, filed for every trust.
constexpr NetfileLine kCarryoverLines[] = {
    {12680, &TaxData_Sch12::fld_12680, Cents},
    {12760, &TaxData_Sch12::fld_12760, Cents},
    {12690, &TaxData_Sch12::fld_12690, Cents},
};

// Parts 1 and 2, filed unless the trust is not subject to minimum tax by its type. Lines 12030
// and 12340 are never filed.
constexpr NetfileLine kAdjustedIncomeLines[] = {
    {12050, &TaxData_Sch12::fld_12050, WholeDollars},
    {12060, &TaxData_Sch12::fld_12060, WholeDollars},
    {12080, &TaxData_Sch12::fld_12080, WholeDollars},
    {12090, &TaxData_Sch12::fld_12090, WholeDollars},
    {12110, &TaxData_Sch12::fld_12110, WholeDollars},
    {12120, &TaxData_Sch12::fld_12120, WholeDollars},
    {12130, &TaxData_Sch12::fld_12130, WholeDollars},
    {12160, &TaxData_Sch12::fld_12160, WholeDollars},
    {12170, &TaxData_Sch12::fld_12170, WholeDollars},
    {12220, &TaxData_Sch12::fld_12220, WholeDollars},
    {12221, &TaxData_Sch12::fld_12221, WholeDollars},
    {12240, &TaxData_Sch12::fld_12240, WholeDollars},
    {12241, &TaxData_Sch12::fld_12241, WholeDollars},
    {12260, &TaxData_Sch12::fld_12260, WholeDollars},
    {12270, &TaxData_Sch12::fld_12270, WholeDollars},
    {12280, &TaxData_Sch12::fld_12280, WholeDollars},
    {12290, &TaxData_Sch12::fld_12290, Cents},
};

// Federal tax payable under minimum tax and the additional taxes carried over, filed while the
// minimum amount exceeds the regular federal tax.
constexpr NetfileLine kMinimumTaxLines[] = {
    {12550, &TaxData_Sch12::fld_12550, Cents},
    {12670, &TaxData_Sch12::fld_12670, Cents},
};

} // namespace

void TaxData_Sch12::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (!param)
        return;
    setNetfileAmountLines(param->lines, *this, kCarryoverLines);
    if (notSubjectToMinTax)
        return;
    setNetfileAmountLines(param->lines, *this, kAdjustedIncomeLines);
    if (fld_AmtMoreFedTax.m_value < kAmountZeroTolerance)
        return;
    setNetfileAmountLines(param->lines, *this, kMinimumTaxLines);
}
