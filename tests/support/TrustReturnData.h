#pragma once

// The answers of the new-return wizard that the tests start their trust returns from:
//     #include "../support/TrustReturnData.h"

#include "core/NewReturnData.h"

#include <QString>

// A T3 return of a trust for the calendar year 2025; by default the Maple Family Trust in Ontario.
inline NewReturnData calendarYearTrust(QString const &name = QStringLiteral("Maple Family Trust"),
                                       int province = PROV_ON, QString const &trustNumber = QStringLiteral("T12345678"))
{
    NewReturnData data;
    data.returnKind = FORM_T3RET;
    data.trustName = CString(name);
    data.province = province;
    data.trustNumber = CString(trustNumber);
    data.taxYearStart = QDate(2025, 1, 1);
    data.taxYearEnd = QDate(2025, 12, 31);
    return data;
}
