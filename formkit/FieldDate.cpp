#include "FieldDate.h"

#include "BodyText.h"
#include "DateUtils.h"
#include "MyDataStream.h"

#include <limits>

CDateField::CDateField(int lineCode, ENUMTYPE_FIELD_ATTR attribute)
    : CField(lineCode, false, kFieldFirstArchiveVersion, kFieldLastArchiveVersion, attribute, 0)
{
}

CDateField::CDateField(QDate date, bool negativeAllowed, ENUMTYPE_FIELD_ATTR attribute, int extra,
                       unsigned int firstVersion)
    : CField(0, negativeAllowed, firstVersion, kFieldLastArchiveVersion, attribute, extra)
    , m_value(date)
{
}

QDate CDateField::BlankDate()
{
    return QDate(1752, 9, 14);
}

CDateField &CDateField::operator=(CDateField const &other)
{
    m_value = other.m_value;
    return *this;
}

bool CDateField::operator!=(CDateField const &other) const
{
    return m_value != other.m_value;
}

ENUMTYPE_FIELD CDateField::getFieldType() const
{
    return FIELD_TYPE_DATE;
}

void CDateField::Serialize(unsigned int version, MyDataStream &ar)
{
    if (!IsInArchiveWindow(version))
        return;
    if (ar.IsStoring()) {
        if (!m_value.isValid())
            m_value = QDate();
        qint64 const julianDay =
            m_value.isValid() ? m_value.toJulianDay() : std::numeric_limits<qint64>::min();
        ar << julianDay;
    } else {
        qint64 julianDay = 0;
        ar >> julianDay;
        // fromJulianDay gives the null date for a day outside the valid range.
        m_value = QDate::fromJulianDay(julianDay);
    }
}

int CDateField::readFromString(CString const &text)
{
    ReadQDate2(text, DATEFMT_YYYYMMDD, m_value);
    return 0;
}

int CDateField::toString(CString &text)
{
    FormatQDate(text, m_value, DATEFMT_YYYYMMDD);
    return 0;
}

namespace {

// Appends a number of exactly `digits` digits, zeros first.
void appendDigits(std::string &body, int value, int digits)
{
    char buffer[8];
    for (int i = digits - 1; i >= 0; --i) {
        buffer[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    body.append(buffer, static_cast<size_t>(digits));
}

// Years of four digits are written straight; the others (and the rare texts of the readers)
// take the locale's way.
bool hasFourDigitYear(QDate date)
{
    return date.isValid() && date.year() >= 1000 && date.year() <= 9999;
}

int digitsAt(char const *text, int length)
{
    int value = 0;
    for (int i = 0; i < length; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

// Whether the local clock changes (summer time begins or ends) within three hours of the time:
// a time the clock passes twice or skips is left to the parser, which decides as it always has.
bool nearClockChange(QDateTime const &time)
{
    constexpr qint64 kWindow = 3 * 3600 * 1000;
    const qint64 instant = time.toMSecsSinceEpoch();
    const int offset = time.offsetFromUtc();
    return QDateTime::fromMSecsSinceEpoch(instant - kWindow).offsetFromUtc() != offset
           || QDateTime::fromMSecsSinceEpoch(instant + kWindow).offsetFromUtc() != offset;
}

} // namespace

void CDateField::appendXmlValue(std::string &body)
{
    if (!m_value.isValid()) {
        body += "00000000";
        return;
    }
    if (!hasFourDigitYear(m_value)) {
        CField::appendXmlValue(body);
        return;
    }
    appendDigits(body, m_value.year(), 4);
    appendDigits(body, m_value.month(), 2);
    appendDigits(body, m_value.day(), 2);
}

void CDateField::readFromUtf8(char const *text, size_t length)
{
    bool digits = length == 8;
    for (size_t i = 0; digits && i < length; ++i)
        digits = text[i] >= '0' && text[i] <= '9';
    if (!digits) {
        CField::readFromUtf8(text, length);
        return;
    }
    m_value = QDate(digitsAt(text, 4), digitsAt(text + 4, 2), digitsAt(text + 6, 2));
}

void CDateField::setNull()
{
    m_value = QDate();
}

void CDateField::setZero()
{
    m_value = QDate();
}

void CDateField::setCurTime()
{
    m_value = GetCurrentDateTime().date();
}

void CDateField::set1YLater()
{
    // A blank date (the widgets' minimum date among them) stays blank.
    if (IsZero()) {
        setNull();
        return;
    }
    m_value = QDate(m_value.year() + 1, m_value.month(), m_value.day());
}

int CDateField::getYear() const
{
    return m_value.isValid() ? m_value.year() : 0;
}

int CDateField::getMonth() const
{
    return m_value.isValid() ? m_value.month() : 0;
}

int CDateField::getDay() const
{
    return m_value.isValid() ? m_value.day() : 0;
}

bool CDateField::IsZero() const
{
    return !m_value.isValid() || m_value == BlankDate();
}

bool CDateField::IsValid() const
{
    return !IsZero();
}

// QDate(y, m, d) of an impossible day is the null date, which compares below every valid date.
bool CDateField::IsBefore(int year, int month, int day) const
{
    return IsValid() && m_value < QDate(year, month, day);
}

bool CDateField::IsNotBefore(int year, int month, int day) const
{
    return IsValid() && m_value >= QDate(year, month, day);
}

bool CDateField::IsAfter(int year, int month, int day) const
{
    return IsValid() && m_value > QDate(year, month, day);
}

bool CDateField::IsNotAfter(int year, int month, int day) const
{
    return IsValid() && m_value <= QDate(year, month, day);
}

CDateTimeField::CDateTimeField(ENUMTYPE_FIELD_ATTR attribute)
    : CField(0, false, kFieldFirstArchiveVersion, kFieldLastArchiveVersion, attribute, 0)
    // Whole seconds: the text form a form body stores has no milliseconds, so a value with
    // them would never compare equal to itself read back from a return file.
    , m_value(GetCurrentDateTimeInSeconds())
{
}

CDateTimeField &CDateTimeField::operator=(CDateTimeField const &other)
{
    m_value = other.m_value;
    return *this;
}

ENUMTYPE_FIELD CDateTimeField::getFieldType() const
{
    return FIELD_TYPE_DATETIME;
}

int CDateTimeField::readFromString(CString const &text)
{
    // The form this program writes, "yyyy-MM-dd HH:mm:ssAM" with the marker matching the hour,
    // straight; anything else (and a time the clock skips) through the locale's parser.
    static const char kShape[] = "dddd-dd-dd dd:dd:ddXM";
    QString const &chars = text.m_str;
    bool plain = chars.size() == int(sizeof kShape) - 1;
    for (int i = 0; plain && i < chars.size(); ++i) {
        const ushort c = chars.at(i).unicode();
        plain = kShape[i] == 'd' ? c >= '0' && c <= '9' : kShape[i] == 'X' ? c == 'A' || c == 'P' : c == ushort(kShape[i]);
    }
    if (plain) {
        const QByteArray digits = chars.toLatin1();
        const int hour = digitsAt(digits.constData() + 11, 2);
        if ((hour < 12) == (digits[19] == 'A')) {
            const QDate date(digitsAt(digits.constData(), 4), digitsAt(digits.constData() + 5, 2),
                             digitsAt(digits.constData() + 8, 2));
            const QTime time(hour, digitsAt(digits.constData() + 14, 2), digitsAt(digits.constData() + 17, 2));
            const QDateTime value(date, time);
            if (date.isValid() && time.isValid() && value.isValid() && value.date() == date && value.time() == time
                && !nearClockChange(value)) {
                m_value = value;
                return 0;
            }
        }
    }
    ReadQDateTime(text, 0, m_value);
    return 0;
}

int CDateTimeField::toString(CString &text)
{
    FormatQDateTime(text, m_value, 0);
    return 0;
}

void CDateTimeField::appendXmlValue(std::string &body)
{
    if (!hasFourDigitYear(m_value.date())) {
        CField::appendXmlValue(body);
        return;
    }
    const QDate date = m_value.date();
    const QTime time = m_value.time();
    appendDigits(body, date.year(), 4);
    body += '-';
    appendDigits(body, date.month(), 2);
    body += '-';
    appendDigits(body, date.day(), 2);
    body += ' ';
    appendDigits(body, time.hour(), 2);
    body += ':';
    appendDigits(body, time.minute(), 2);
    body += ':';
    appendDigits(body, time.second(), 2);
    body += time.hour() < 12 ? "AM" : "PM";
}
