#include "t3a/TaxData_T3A.h"

#include "NetfileLineMap.h"

namespace {

using NetfileLine = NetfileAmountLine<TaxData_T3A>;
constexpr NetfileAmountForm WholeDollars = NetfileAmountForm::WholeDollars;

// The amounts applied to the three previous years; the totals, balances and available amounts
// are not filed.
constexpr NetfileLine kLines[] = {
    {66270, &TaxData_T3A::fld_66270, WholeDollars}, {66260, &TaxData_T3A::fld_66260, WholeDollars},
    {66250, &TaxData_T3A::fld_66250, WholeDollars}, {66320, &TaxData_T3A::fld_66320, WholeDollars},
    {66310, &TaxData_T3A::fld_66310, WholeDollars}, {66300, &TaxData_T3A::fld_66300, WholeDollars},
    {66380, &TaxData_T3A::fld_66380, WholeDollars}, {66370, &TaxData_T3A::fld_66370, WholeDollars},
    {66360, &TaxData_T3A::fld_66360, WholeDollars}, {66440, &TaxData_T3A::fld_66440, WholeDollars},
    {66430, &TaxData_T3A::fld_66430, WholeDollars}, {66420, &TaxData_T3A::fld_66420, WholeDollars},
    {66500, &TaxData_T3A::fld_66500, WholeDollars}, {66490, &TaxData_T3A::fld_66490, WholeDollars},
    {66480, &TaxData_T3A::fld_66480, WholeDollars},
};

// A yes-or-no answer: 1 for yes, 2 for no, no line without an answer.
void setAnswerLine(NetfileLineMap &lines, int lineCode, CIntField const &answer)
{
    if (answer.m_value == 0 || answer.m_value == 1)
        lines[netfileLineKey(lineCode)] = CString(QString::number(answer.m_value + 1));
}

} // namespace

void TaxData_T3A::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (!param)
        return;
    // The year end is known once a recalculation of the trust return has run; a filing always
    // recalculates first.
    if (m_yearEndDate.isValid())
        setNetfileDateLine(param->lines, 66100, m_yearEndDate);
    setNetfileAmountLines(param->lines, *this, kLines);
    setAnswerLine(param->lines, 66800, fld_66800);
    setAnswerLine(param->lines, 66810, fld_66810);
    if (fld_66550.IsValid())
        setNetfileDateLine(param->lines, 66550, fld_66550.m_value);
}
