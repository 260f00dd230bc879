/*
 * Puts Schedule 9 into the line map that a filing is built from. WriteNetfile hands the table of
 * line codes and field pointers to the shared amount writer, then adds the three choice questions
 * through setChoiceLine, because their stored values are not the values filed. Both steps write
 * into the caller's map and read the fields as they stand, so nothing is calculated here. The mode
 * argument is ignored, so the same lines are written in each mode.
 */
#include "sch9/TaxData_Sch9.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_Sch9>;
constexpr NetfileAmountForm WholeDollars = NetfileAmountForm::WholeDollars;

// Every amount line of the schedule, in whole dollars. Not filed: the Part A totals (line 928),
// line 947 and the two check boxes.
constexpr NetfileLine kLines[] = {
    {9001, &TaxData_Sch9::fld_9001, WholeDollars},
    {9002, &TaxData_Sch9::fld_9002, WholeDollars},
    {9003, &TaxData_Sch9::fld_9003, WholeDollars},
    {9004, &TaxData_Sch9::fld_9004, WholeDollars},
    {9211, &TaxData_Sch9::fld_9211, WholeDollars},
    {9212, &TaxData_Sch9::fld_9212, WholeDollars},
    {9213, &TaxData_Sch9::fld_9213, WholeDollars},
    {9221, &TaxData_Sch9::fld_9221, WholeDollars},
    {9222, &TaxData_Sch9::fld_9222, WholeDollars},
    {9231, &TaxData_Sch9::fld_9231, WholeDollars},
    {9232, &TaxData_Sch9::fld_9232, WholeDollars},
    {9233, &TaxData_Sch9::fld_9233, WholeDollars},
    {9241, &TaxData_Sch9::fld_9241, WholeDollars},
    {9242, &TaxData_Sch9::fld_9242, WholeDollars},
    {9243, &TaxData_Sch9::fld_9243, WholeDollars},
    {9251, &TaxData_Sch9::fld_9251, WholeDollars},
    {9252, &TaxData_Sch9::fld_9252, WholeDollars},
    {9253, &TaxData_Sch9::fld_9253, WholeDollars},
    {9261, &TaxData_Sch9::fld_9261, WholeDollars},
    {9262, &TaxData_Sch9::fld_9262, WholeDollars},
    {9263, &TaxData_Sch9::fld_9263, WholeDollars},
    {9491, &TaxData_Sch9::fld_9491, WholeDollars},
    {9492, &TaxData_Sch9::fld_9492, WholeDollars},
    {9493, &TaxData_Sch9::fld_9493, WholeDollars},
    {9301, &TaxData_Sch9::fld_9301, WholeDollars},
    {9302, &TaxData_Sch9::fld_9302, WholeDollars},
    {9303, &TaxData_Sch9::fld_9303, WholeDollars},
    {9311, &TaxData_Sch9::fld_9311, WholeDollars},
    {9321, &TaxData_Sch9::fld_9321, WholeDollars},
    {9323, &TaxData_Sch9::fld_9323, WholeDollars},
    {9331, &TaxData_Sch9::fld_9331, WholeDollars},
    {9332, &TaxData_Sch9::fld_9332, WholeDollars},
    {9333, &TaxData_Sch9::fld_9333, WholeDollars},
    {9341, &TaxData_Sch9::fld_9341, WholeDollars},
    {9342, &TaxData_Sch9::fld_9342, WholeDollars},
    {9343, &TaxData_Sch9::fld_9343, WholeDollars},
    {9351, &TaxData_Sch9::fld_9351, WholeDollars},
    {9352, &TaxData_Sch9::fld_9352, WholeDollars},
    {9361, &TaxData_Sch9::fld_9361, WholeDollars},
    {9362, &TaxData_Sch9::fld_9362, WholeDollars},
    {9381, &TaxData_Sch9::fld_9381, WholeDollars},
    {9391, &TaxData_Sch9::fld_9391, WholeDollars},
    {9393, &TaxData_Sch9::fld_9393, WholeDollars},
    {9401, &TaxData_Sch9::fld_9401, WholeDollars},
    {9402, &TaxData_Sch9::fld_9402, WholeDollars},
    {9403, &TaxData_Sch9::fld_9403, WholeDollars},
    {9411, &TaxData_Sch9::fld_9411, WholeDollars},
    {9412, &TaxData_Sch9::fld_9412, WholeDollars},
    {9413, &TaxData_Sch9::fld_9413, WholeDollars},
    {9551, &TaxData_Sch9::fld_9551, WholeDollars},
    {9552, &TaxData_Sch9::fld_9552, WholeDollars},
    {9553, &TaxData_Sch9::fld_9553, WholeDollars},
    {9451, &TaxData_Sch9::fld_9451, WholeDollars},
    {9452, &TaxData_Sch9::fld_9452, WholeDollars},
    {9461, &TaxData_Sch9::fld_9461, WholeDollars},
    {9462, &TaxData_Sch9::fld_9462, WholeDollars},
    {9481, &TaxData_Sch9::fld_9481, WholeDollars},
    {9482, &TaxData_Sch9::fld_9482, WholeDollars},
    {9501, &TaxData_Sch9::fld_9501, WholeDollars},
    {9503, &TaxData_Sch9::fld_9503, WholeDollars},
    {9511, &TaxData_Sch9::fld_9511, WholeDollars},
    {9513, &TaxData_Sch9::fld_9513, WholeDollars},
    {29301, &TaxData_Sch9::fld_29301, WholeDollars},
    {29302, &TaxData_Sch9::fld_29302, WholeDollars},
    {29303, &TaxData_Sch9::fld_29303, WholeDollars},
    {49301, &TaxData_Sch9::fld_49301, WholeDollars},
    {49302, &TaxData_Sch9::fld_49302, WholeDollars},
    {49303, &TaxData_Sch9::fld_49303, WholeDollars},
};

// Stops the build when a row is added or dropped without changing the count here. It counts rows
// only: a code paired with the wrong field still compiles, so check both halves of a new row.
static_assert(sizeof(kLines) / sizeof(kLines[0]) == 68, "the schedule files 68 amount lines");

// Questions 5 to 7: the answer plus 1 (1 yes, 2 no); nothing when unanswered or not applicable.
void setChoiceLine(NetfileLineMap &lines, CIntField const &choice)
{
    // The stored answer starts at 0 but the filed one at 1, hence the shift: a stored 0 (yes) is
    // filed as "1" and a stored 1 (no) as "2". The values -1 (unanswered) and 2 (not applicable)
    // fail the test and leave the map untouched. Without the test they would go out as "0" and
    // "3".
    if (choice.m_value == 0 || choice.m_value == 1)
        lines[std::to_string(choice.m_lineCode)] = CString(QString::number(choice.m_value + 1));
}

} // namespace

void TaxData_Sch9::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    // Both steps below write through this pointer, so a null one ends the call with nothing
    // written.
    if (!param)
        return;
    setNetfileAmountLines(param->lines, *this, kLines);
    for (CIntField const *choice : {&fld_9005, &fld_9006, &fld_9007})
        setChoiceLine(param->lines, *choice);
}
