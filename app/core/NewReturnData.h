#pragma once

#include "CString.h"
#include "CodeTables.h"

#include <QDate>

// What the new-return wizard collects for IndividualTaxData::InitNewReturn.
struct NewReturnData {
    // The return kind: the form id of the main form (1 to 5).
    ENUMTYPE_FORM returnKind = FORM_T3RET;
    CString trustName;
    // Row of the province table (the trust's province or territory).
    int province = PROV_NONE;
    CString trustNumber;
    QDate taxYearStart;
    QDate taxYearEnd;
};
