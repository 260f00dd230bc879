#pragma once

#include "CString.h"
#include "formkit_global.h"

#include <QDate>
#include <QDateTime>

// Date format codes: the fixed text forms of dates in return files, netfile lines, JSON and messages.
enum ENUMTYPE_DATE_FORMAT {
    DATEFMT_HHMM = 5,         // "hh:mm"
    DATEFMT_YYYYMM = 6,       // "yyyyMM"
    DATEFMT_MMDD = 7,         // "MMdd"
    DATEFMT_DD_MM_YY = 8,     // "dd/MM/yy"
    DATEFMT_DD_MM_YYYY = 10,  // "dd/MM/yyyy", read back month first
    DATEFMT_YYYYMMDD = 18,    // "yyyyMMdd": field text and netfile dates
    DATEFMT_YYYY_MM_DD = 19,  // "yyyy-MM-dd": JSON dates
};

// First year of the program's date window.
constexpr int kFirstValidYear = 1850;

// The program's "now": the local date and time that every read of the current date or time goes
// through (GetCurTime, getCurTimeStr, the date-and-time fields, the checks of signature times).
// The system clock unless a fixed moment has been set.
FORMKIT_EXPORT QDateTime GetCurrentDateTime();
// "now" in whole seconds. The system clock's local time is looked up in the time zone once a
// second at most, so that a return full of stamps starting at "now" is made without a lookup each.
FORMKIT_EXPORT QDateTime GetCurrentDateTimeInSeconds();
// Fixes "now" at the given moment, for tests and reproducible runs; a null value returns to the
// system clock.
FORMKIT_EXPORT void SetCurrentDateTime(QDateTime const &fixed);

// Fixes "now" for the lifetime of the object and then puts back what was there before.
class FORMKIT_EXPORT FixedCurrentDateTime
{
public:
    explicit FixedCurrentDateTime(QDateTime const &fixed);
    ~FixedCurrentDateTime();
    FixedCurrentDateTime(FixedCurrentDateTime const &) = delete;
    FixedCurrentDateTime &operator=(FixedCurrentDateTime const &) = delete;

private:
    QDateTime m_previous;
};

// "now" as "yyyy-MM-dd HH:mm:ss".
FORMKIT_EXPORT void GetCurTime(CString &text, int unused = 0);
// "now" in the given QDateTime pattern, "yyyy-MM-dd HH:mm:ss" when none is given.
FORMKIT_EXPORT void getCurTimeStr(CString &text, char const *pattern = nullptr);

FORMKIT_EXPORT void FormatQDate(CString &text, QDate date, int format);
FORMKIT_EXPORT void ReadQDate2(CString const &text, int format, QDate &date);
FORMKIT_EXPORT bool ValidQDate(QDate date, int lastYear);
FORMKIT_EXPORT void ReadQDateTime(CString const &text, int unused, QDateTime &dateTime);
FORMKIT_EXPORT void FormatQDateTime(CString &text, QDateTime dateTime, int unused = 0);
FORMKIT_EXPORT bool ValidQDateTime(QDateTime dateTime, int lastYear);
FORMKIT_EXPORT CString GetDateStr(QDate date, int kind);
FORMKIT_EXPORT CString GetRawDate(CString const &text);

FORMKIT_EXPORT int GetDaysInYear(int year);
FORMKIT_EXPORT int GetDaysFromYearStart(int year, int month, int day);
FORMKIT_EXPORT int GetDaysBetween(QDate from, QDate to);
FORMKIT_EXPORT int GetDaysBeforeDate(QDate start, QDate end, QDate date);
FORMKIT_EXPORT int GetDaysAfterDate(QDate start, QDate end, QDate date);
FORMKIT_EXPORT int GetMonthsBetween(QDate a, QDate b);
FORMKIT_EXPORT int GetAge(int year, QDate birth);
FORMKIT_EXPORT int DaysInCanadaInTaxYear(int year, QDate entry, QDate departure);
FORMKIT_EXPORT int GetDaysWithinYear(QDate start, QDate end, int year);
