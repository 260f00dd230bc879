#include "TaxData_YT_Tax.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_YT_Tax>;
constexpr NetfileAmountForm WholeDollars = NetfileAmountForm::WholeDollars;
constexpr NetfileAmountForm Cents = NetfileAmountForm::Cents;

// The donations and the political contributions in whole dollars, every other line in cents.
// Lines 14805 and 14840 (the Yukon tax, which the return carries) are not filed.
constexpr NetfileLine kLines[] = {
    {14812, &TaxData_YT_Tax::fld_14812, WholeDollars},
    {14814, &TaxData_YT_Tax::fld_14814, Cents},
    {14801, &TaxData_YT_Tax::fld_14801, Cents},
    {14804, &TaxData_YT_Tax::fld_14804, Cents},
    {14818, &TaxData_YT_Tax::fld_14818, Cents},
    {14815, &TaxData_YT_Tax::fld_14815, Cents},
    {14816, &TaxData_YT_Tax::fld_14816, Cents},
    {14802, &TaxData_YT_Tax::fld_14802, Cents},
    {14810, &TaxData_YT_Tax::fld_14810, Cents},
    {14821, &TaxData_YT_Tax::fld_14821, WholeDollars},
    {14820, &TaxData_YT_Tax::fld_14820, Cents},
    {14851, &TaxData_YT_Tax::fld_14851, Cents},
    {14852, &TaxData_YT_Tax::fld_14852, Cents},
};

} // namespace

void TaxData_YT_Tax::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (param)
        setNetfileAmountLines(param->lines, *this, kLines);
}
