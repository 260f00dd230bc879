#pragma once

#include "fedforms_global.h"

#include "CString.h"

#include <initializer_list>

class CcaClassRows;
class CcaPropertyArea;
class CDateField;

// The rules the business, farming, fishing and rental statements share from one year to the next,
// and two small rules of their calculations.

// A fiscal period date of last year's statement moved into this year: one year later, and
// 29 February to 28 February. A date not set stays unset.
FEDFORMS_EXPORT void rollPeriodDateForward(CDateField &date);

// The class rows into the next year: each row's opening UCC takes last year's closing UCC, and
// the year's capital movements are cleared, which would otherwise count again: additions,
// dispositions, their immediate-expensing and AIIP parts, the AIIP adjustment (col. 8), and a
// typed claim (its box too, so the new year's claim starts from the maximum). Class numbers,
// rates and the rest stay.
FEDFORMS_EXPORT void rollClassRowsForward(CcaClassRows &area);

// A detail area into the next year: last year's additions or dispositions are not this year's,
// so every row and the total are cleared.
FEDFORMS_EXPORT void rollPropertyAreaForward(CcaPropertyArea &area);

// A share of a net amount that the user typed, brought within 0 and the net amount, whatever the
// net's sign (a share of a loss is itself a loss). A net within 0.009 of zero counts as 0.
FEDFORMS_EXPORT double typedShareWithinNet(double typed, double net);

// The province of a statement whose postal code is typed: `current` while the code's area is
// listed under it (or no province knows the code), else the province the code belongs to.
FEDFORMS_EXPORT int provinceFromPostalCode(CString const &postalCode, int current);

// A business or fishing statement into the next year, unless "Copy all of old data": the fiscal
// period one year later, Area A's rows and Areas B to E as above, the land added or disposed of
// last year cleared (not this year's either), and the home-use amount carried forward.
template <class Statement>
void rollBusinessStatementForward(Statement &statement, bool copyAllOldData)
{
    if (copyAllOldData)
        return;
    rollPeriodDateForward(statement.fld_beginperiod);
    rollPeriodDateForward(statement.fld_endperiod);
    rollClassRowsForward(statement.m_areaA);
    for (CcaPropertyArea *area : {&statement.m_areaB, &statement.m_areaC, &statement.m_areaD, &statement.m_areaE})
        rollPropertyAreaForward(*area);
    statement.fld_9923.m_value = 0;
    statement.fld_9924.m_value = 0;
    statement.fld_usehome_13.m_value = statement.fld_usehome_16.m_value;
}
