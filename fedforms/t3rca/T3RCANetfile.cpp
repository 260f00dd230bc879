/*
 * Supplies the return's amounts as numbered lines for electronic filing. A constant table pairs
 * each line number with a pointer to the member field that holds its amount, so the table itself
 * stores no amounts. WriteNetfile applies the table to the current object and passes both to the
 * shared line writer. Nothing here recalculates, so the calculated fields must be up to date
 * before the call.
 */
#include "t3rca/TaxData_T3RCA.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_T3RCA>;
constexpr NetfileAmountForm kCents = NetfileAmountForm::Cents;

// The return's amount lines, all with cents. The Step 3 boxes, lines 643, 644, 662 and 95 and the
// doubled line 22 are not filed; line 621 is filed as entered.
constexpr NetfileLine kLines[] = {
    {6021, &TaxData_T3RCA::fld_6021, kCents},
    {6031, &TaxData_T3RCA::fld_6031, kCents},
    {6041, &TaxData_T3RCA::fld_6041, kCents},
    {601, &TaxData_T3RCA::fld_601, kCents},
    {602, &TaxData_T3RCA::fld_602, kCents},
    {603, &TaxData_T3RCA::fld_603, kCents},
    {604, &TaxData_T3RCA::fld_604, kCents},
    {606, &TaxData_T3RCA::fld_606, kCents},
    {607, &TaxData_T3RCA::fld_607, kCents},
    {608, &TaxData_T3RCA::fld_608, kCents},
    {609, &TaxData_T3RCA::fld_609, kCents},
    {610, &TaxData_T3RCA::fld_610, kCents},
    {611, &TaxData_T3RCA::fld_611, kCents},
    {612, &TaxData_T3RCA::fld_612, kCents},
    {613, &TaxData_T3RCA::fld_613, kCents},
    {614, &TaxData_T3RCA::fld_614, kCents},
    {616, &TaxData_T3RCA::fld_616, kCents},
    {617, &TaxData_T3RCA::fld_617, kCents},
    {618, &TaxData_T3RCA::fld_618, kCents},
    {619, &TaxData_T3RCA::fld_619, kCents},
    {620, &TaxData_T3RCA::fld_620, kCents},
    {621, &TaxData_T3RCA::fld_621, kCents},
    {6211, &TaxData_T3RCA::fld_6211, kCents},
    {622, &TaxData_T3RCA::fld_622, kCents},
    {624, &TaxData_T3RCA::fld_624, kCents},
    {627, &TaxData_T3RCA::fld_627, kCents},
    {629, &TaxData_T3RCA::fld_629, kCents},
    {631, &TaxData_T3RCA::fld_631, kCents},
    {634, &TaxData_T3RCA::fld_634, kCents},
    {635, &TaxData_T3RCA::fld_635, kCents},
    {636, &TaxData_T3RCA::fld_636, kCents},
    {641, &TaxData_T3RCA::fld_641, kCents},
    {642, &TaxData_T3RCA::fld_642, kCents},
    {646, &TaxData_T3RCA::fld_646, kCents},
    {650, &TaxData_T3RCA::fld_650, kCents},
    {651, &TaxData_T3RCA::fld_651, kCents},
    {652, &TaxData_T3RCA::fld_652, kCents},
    {653, &TaxData_T3RCA::fld_653, kCents},
    {663, &TaxData_T3RCA::fld_663, kCents},
};

// Stops the build when a row is added or dropped without changing this count. It does not notice a
// wrong line number or a row paired with the wrong field.
static_assert(sizeof(kLines) / sizeof(kLines[0]) == 39, "the return files 39 amount lines");

} // namespace

void TaxData_T3RCA::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    // With a null param there is nowhere to put the lines, so the call does nothing and reports no
    // error.
    if (param)
        setNetfileAmountLines(param->lines, *this, kLines);
}
