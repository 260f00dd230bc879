/*
 * Supplies the current time and converts, checks and counts dates. Both functions that read "now"
 * ask fixedNow() first, so a time set with SetCurrentDateTime or a FixedCurrentDateTime replaces
 * the system clock for their callers too. Formatting looks up a code in kDateFormats, while
 * ReadQDate2 takes a text apart by position. The day counts rest on GetDaysFromYearStart, which
 * numbers the days of a year from 1, so a range includes both its end days unless a function
 * subtracts one.
 */
#include "DateUtils.h"

#include <QLocale>

#include <cstdlib>
#include <limits>

namespace {

const char *const kDateTimePattern = "yyyy-MM-dd HH:mm:ssAP";
const char *const kDefaultTimePattern = "yyyy-MM-dd HH:mm:ss";

struct DateFormat {
    int code;
    const char *pattern;
    const char *zeroText;
};

// Each zeroText is as wide as its pattern, so an invalid date keeps the width of the field.
const DateFormat kDateFormats[] = {
    {5, "hh:mm", "00:00"},
    {6, "yyyyMM", "000000"},
    {7, "MMdd", "0000"},
    {8, "dd/MM/yy", "00/00/00"},
    {10, "dd/MM/yyyy", "00/00/0000"},
    {18, "yyyyMMdd", "00000000"},
    {19, "yyyy-MM-dd", "0000-00-00"},
};

const DateFormat *findFormat(int code)
{
    for (const DateFormat &f : kDateFormats) {
        if (f.code == code)
            return &f;
    }
    return nullptr;
}

// A part of a date text that is not a number reads as 0.
int numberAt(QString const &text, int position, int length)
{
    bool ok = false;
    const int value = text.mid(position, length).toInt(&ok);
    return ok ? value : 0;
}

int dayOfYear(QDate date)
{
    return GetDaysFromYearStart(date.year(), date.month(), date.day());
}

bool inYear(QDate date, int year)
{
    return date.isValid() && date.year() == year;
}

// The date texts are fixed forms kept in return files, netfile lines and JSON: they are
// written with Latin digits and the "AM"/"PM" markers whatever the user's locale, so that a
// return saved on one desktop reads back on another.
QLocale const &fixedLocale()
{
    static const QLocale c = QLocale::c();
    return c;
}

// The fixed "now"; null while the system clock serves. Everything runs on the GUI thread.
QDateTime &fixedNow()
{
    static QDateTime now;
    return now;
}

} // namespace

QDateTime GetCurrentDateTime()
{
    QDateTime const &fixed = fixedNow();
    return fixed.isValid() ? fixed : QDateTime::currentDateTime();
}

QDateTime GetCurrentDateTimeInSeconds()
{
    QDateTime const &fixed = fixedNow();
    if (fixed.isValid()) {
        QDateTime value = fixed;
        // Drops the milliseconds: 10:15:30.750 gives 10:15:30.000, a whole second like the clock
        // branch below.
        value.setTime(QTime(value.time().hour(), value.time().minute(), value.time().second()));
        return value;
    }
    // Reading the clock needs no time zone; turning its second into local time does.
    const qint64 seconds = QDateTime::currentSecsSinceEpoch();
    // No real second equals this minimum, so the first call on a thread does the conversion; later
    // calls within the same second reuse it.
    thread_local qint64 lookedUpSecond = std::numeric_limits<qint64>::min();
    thread_local QDateTime lookedUp;
    if (seconds != lookedUpSecond) {
        lookedUp = QDateTime::fromSecsSinceEpoch(seconds);
        lookedUpSecond = seconds;
    }
    return lookedUp;
}

void SetCurrentDateTime(QDateTime const &fixed)
{
    fixedNow() = fixed.isValid() ? fixed : QDateTime();
}

// Saves the fixed time before replacing it, and the destructor puts it back, so nested objects
// must end in reverse order. An invalid saved value brings the system clock back.
FixedCurrentDateTime::FixedCurrentDateTime(QDateTime const &fixed)
    : m_previous(fixedNow())
{
    SetCurrentDateTime(fixed);
}

FixedCurrentDateTime::~FixedCurrentDateTime()
{
    SetCurrentDateTime(m_previous);
}

void GetCurTime(CString &text, int)
{
    text = fixedLocale().toString(GetCurrentDateTime(), QLatin1String(kDefaultTimePattern));
}

void getCurTimeStr(CString &text, char const *pattern)
{
    const QString format = (pattern && *pattern) ? QString::fromLatin1(pattern) : QString::fromLatin1(kDefaultTimePattern);
    text = fixedLocale().toString(GetCurrentDateTime(), format);
}

void FormatQDate(CString &text, QDate date, int format)
{
    const DateFormat *f = findFormat(format);
    // An unknown code leaves the caller's text untouched, whereas an invalid date writes zeros.
    if (!f)
        return;
    if (!date.isValid())
        text = f->zeroText;
    else
        text = fixedLocale().toString(date, QLatin1String(f->pattern));
}

void ReadQDate2(CString const &text, int format, QDate &date)
{
    QString s = text.m_str;
    // Cleared first, so that a text too short to read leaves the date invalid instead of keeping
    // the caller's old value.
    date = QDate();
    if (format == DATEFMT_DD_MM_YYYY) {
        if (s.length() < 10)
            return;
        date.setDate(numberAt(s, 6, 4), numberAt(s, 0, 2), numberAt(s, 3, 2));
        return;
    }
    // The JSON form "yyyy-MM-dd" is read back as its compact form.
    if (format == DATEFMT_YYYY_MM_DD && s.length() >= 7 && s.at(4) == QLatin1Char('-'))
        s.remove(QLatin1Char('-'));
    if (s.length() <= 3)
        return;
    // The length decides how many parts are read: "2025" gives 1 January 2025, "202503" 1 March
    // and "20250307" 7 March. A part out of range, such as month 13, makes setDate leave the date
    // invalid.
    const int year = numberAt(s, 0, 4);
    if (s.length() < 6) {
        date.setDate(year, 1, 1);
        return;
    }
    const int month = numberAt(s, 4, 2);
    if (s.length() < 8) {
        date.setDate(year, month, 1);
        return;
    }
    date.setDate(year, month, numberAt(s, 6, 2));
}

bool ValidQDate(QDate date, int lastYear)
{
    const int year = date.year();
    const int month = date.month();
    const int day = date.day();
    // An invalid QDate reports month 0 and so fails here.
    return year >= kFirstValidYear && year <= lastYear && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

void ReadQDateTime(CString const &text, int, QDateTime &dateTime)
{
    dateTime = fixedLocale().toDateTime(text.m_str, QLatin1String(kDateTimePattern));
    // Text written by an earlier release in the desktop's own locale (its digits and markers).
    if (!dateTime.isValid())
        dateTime = QLocale::system().toDateTime(text.m_str, QLatin1String(kDateTimePattern));
}

void FormatQDateTime(CString &text, QDateTime dateTime, int)
{
    text = fixedLocale().toString(dateTime, QLatin1String(kDateTimePattern));
}

bool ValidQDateTime(QDateTime dateTime, int lastYear)
{
    const int year = dateTime.date().year();
    return year >= kFirstValidYear && year <= lastYear;
}

CString GetDateStr(QDate date, int kind)
{
    CString text;
    if (kind == 1)
        FormatQDate(text, date, DATEFMT_YYYYMMDD);
    else if (kind == 2)
        FormatQDate(text, date, DATEFMT_YYYY_MM_DD);
    return text;
}

CString GetRawDate(CString const &text)
{
    // Picks the digits by position without looking at the separators: "31/12/2025" becomes
    // "20251231".
    return CString(text.m_str.mid(6, 4) + text.m_str.mid(3, 2) + text.m_str.mid(0, 2));
}

int GetDaysInYear(int year)
{
    if (year <= 0)
        return 365;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? 366 : 365;
}

int GetDaysFromYearStart(int year, int month, int day)
{
    if (day <= 0)
        day = 1;
    // The number of days before 1 March. In 2024 it is 60, which makes 1 March day 61; in 2025 it
    // is 59, which makes 31 December 31 + 59 + 275 = 365.
    const int f = GetDaysInYear(year) == 366 ? 60 : 59;
    const int offsets[12] = {0, 31, f, f + 31, f + 61, f + 92, f + 122, f + 153, f + 184, f + 214, f + 245, f + 275};
    if (month < 1 || month > 12)
        month = 12;
    return day + offsets[month - 1];
}

int GetDaysBetween(QDate from, QDate to)
{
    if (!from.isValid() || !to.isValid() || to < from)
        return 0;
    if (from.year() == to.year())
        return dayOfYear(to) - dayOfYear(from) + 1;
    // From 30 December 2024 to 2 January 2025 the first year gives 366 - 365 + 1 = 2 days and the
    // last adds 2, so the result is 4.
    int days = GetDaysInYear(from.year()) - dayOfYear(from) + 1;
    for (int year = from.year() + 1; year < to.year(); ++year)
        days += GetDaysInYear(year);
    return days + dayOfYear(to);
}

int GetDaysBeforeDate(QDate start, QDate end, QDate date)
{
    if (date < start)
        return 0;
    // The date itself is not counted: from 1 January, 11 January gives 11 - 1 = 10. A date past
    // the end takes the whole range below.
    if (end >= date)
        return GetDaysBetween(start, date) - 1;
    return GetDaysBetween(start, end);
}

int GetDaysAfterDate(QDate start, QDate end, QDate date)
{
    if (date < start)
        return GetDaysBetween(start, end);
    // The mirror case, again without the date itself: 21 December up to 31 December gives 11 - 1 =
    // 10.
    if (end >= date)
        return GetDaysBetween(date, end) - 1;
    return 0;
}

int GetMonthsBetween(QDate a, QDate b)
{
    if (a.year() == b.year())
        return std::abs(a.month() - b.month());
    const QDate later = a > b ? a : b;
    const QDate earlier = a > b ? b : a;
    return (later.year() - earlier.year()) * 12 + later.month() - earlier.month() + 1;
}

int GetAge(int year, QDate birth)
{
    // Only the years count, so a birth in 2000 gives 25 for 2025 whatever the birthday.
    return year - birth.year();
}

int DaysInCanadaInTaxYear(int year, QDate entry, QDate departure)
{
    const int daysInYear = GetDaysInYear(year);
    const bool entryIn = inYear(entry, year);
    const bool departureIn = inYear(departure, year);
    int days = 0;
    if (!entryIn && !departureIn) {
        // No date in the year: the stay either covers the whole year or misses it entirely.
        // A missing entry date means present since before the year; a missing departure, still present.
        const bool arrivedBefore = !entry.isValid() || entry.year() < year;
        const bool leftAfter = !departure.isValid() || departure.year() > year;
        days = (arrivedBefore && leftAfter) ? daysInYear : 0;
    } else if (entryIn && !departureIn) {
        // The day of entry counts: 1 July 2025 is day 182, which gives 365 - 182 + 1 = 184.
        days = daysInYear - dayOfYear(entry) + 1;
    } else if (!entryIn && departureIn) {
        days = dayOfYear(departure);
    } else {
        days = dayOfYear(departure) - dayOfYear(entry) + 1;
    }
    // A departure before the entry in the same year can make the count negative; it is returned as
    // 0.
    return days < 0 ? 0 : days;
}

int GetDaysWithinYear(QDate start, QDate end, int year)
{
    if (year < start.year() || year > end.year())
        return 0;
    const int daysInYear = GetDaysInYear(year);
    if (start.year() == end.year())
        return dayOfYear(end) - dayOfYear(start) + 1;
    // A range from 1 November 2024 to 15 February 2025 gives 31 + 15 = 46 for 2025 here, and 366 -
    // 306 + 1 = 61 for 2024 in the next case.
    if (year == end.year())
        return dayOfYear(end);
    if (year == start.year())
        return daysInYear - dayOfYear(start) + 1;
    return daysInYear;
}
