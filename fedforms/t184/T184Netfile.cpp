#include "t184/TaxData_T184.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_T184>;
constexpr NetfileAmountForm Cents = NetfileAmountForm::Cents;

// The typed lines of Sections 1, 3, 4 and 5 and the Ontario subtotals 84122 and 84124; the
// refunds and the other worked lines are not filed.
constexpr NetfileLine kLines[] = {
    {84000, &TaxData_T184::fld_84000, Cents}, {84001, &TaxData_T184::fld_84001, Cents},
    {84004, &TaxData_T184::fld_84004, Cents}, {84007, &TaxData_T184::fld_84007, Cents},
    {84008, &TaxData_T184::fld_84008, Cents}, {84010, &TaxData_T184::fld_84010, Cents},
    {84011, &TaxData_T184::fld_84011, Cents}, {84015, &TaxData_T184::fld_84015, Cents},
    {84021, &TaxData_T184::fld_84021, Cents}, {84102, &TaxData_T184::fld_84102, Cents},
    {84103, &TaxData_T184::fld_84103, Cents}, {84104, &TaxData_T184::fld_84104, Cents},
    {84116, &TaxData_T184::fld_84116, Cents}, {84120, &TaxData_T184::fld_84120, Cents},
    {84122, &TaxData_T184::fld_84122, Cents}, {84124, &TaxData_T184::fld_84124, Cents},
    {84404, &TaxData_T184::fld_84404, Cents}, {84408, &TaxData_T184::fld_84408, Cents},
    {84204, &TaxData_T184::fld_84204, Cents}, {84209, &TaxData_T184::fld_84209, Cents},
};

} // namespace

void TaxData_T184::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    // With a null param nothing is written; param->lines below would dereference it.
    if (!param)
        return;
    // The table holds member pointers, not amounts, so *this supplies the form they are read from.
    setNetfileAmountLines(param->lines, *this, kLines);
}
