#pragma once

#include <QStringList>

struct NewReturnData;

// The checks of the new-return wizard.
namespace NewReturnChecks {

// The form id of the main form for a row of Global_T3Type_Info. The
// trust-type table and the forms table order T3M and T3-RCA differently: type 3 (T3M) is form 4
// and type 4 (T3-RCA) is form 3. FORM_NA (0) for a row that is no return kind.
int formIdOfT3Type(int t3Type);

// Every problem that keeps the wizard from making the return, in the order of the page; empty
// when the return can be made. The trust number and the period are held to the rules the
// return's own validation applies.
QStringList problems(NewReturnData const &data);

} // namespace NewReturnChecks
