#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// What the new-return wizard collects for a new return.
struct NewReturnInfo {
    int t3Type = 0;       // row of Global_T3Type_Info: 1 T3, 2 T3ATH-IND, 3 T3M, 4 T3-RCA, 5 T3S
    QString trustName;
    int province = 0;     // row of Global_Provs_Info
    QString trustNumber;  // trimmed
    QDate taxYearStart;
    QDate taxYearEnd;

    // The form id of the main form for the return kind. The trust-type table and the forms
    // table order T3M and T3-RCA differently: type 3 (T3M) is form 4 and type 4 (T3-RCA) is
    // form 3. 0 for a type that is no return kind.
    static int formIdOfT3Type(int t3Type);
    int formId() const { return formIdOfT3Type(t3Type); }

    // Every problem that stops the wizard from finishing, in the order of the page; empty when
    // the return can be made.
    QStringList problems() const;
};
