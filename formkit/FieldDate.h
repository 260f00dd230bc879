#pragma once

#include "Field.h"

#include <QDate>
#include <QDateTime>

// Date field (type code 4). The date widgets show their minimum date, 14 September 1752, as blank,
// so the field treats that date like a null date in its tests.
class FORMKIT_EXPORT CDateField : public CField
{
public:
    TAVREL_FIELD_SLOT_CONSTRUCTOR(CDateField)
    CDateField(int lineCode, ENUMTYPE_FIELD_ATTR attribute);
    CDateField(QDate date, bool negativeAllowed, ENUMTYPE_FIELD_ATTR attribute, int extra,
               unsigned int firstVersion);
    CDateField(CDateField const &) = default;

    // The minimum date of the date widgets, which they show as blank.
    static QDate BlankDate();

    // Copies and compares the value only.
    CDateField &operator=(CDateField const &other);
    bool operator!=(CDateField const &other) const;

    ENUMTYPE_FIELD getFieldType() const override;
    // A signed 64-bit Julian day; the null date is the smallest 64-bit value. A date that is not
    // valid is made null before writing; a day outside the valid range reads as null.
    void Serialize(unsigned int version, MyDataStream &ar) override;
    // Eight digits "yyyyMMdd"; "00000000" for a null or invalid date.
    int readFromString(CString const &text) override;
    int toString(CString &text) override;
    void appendXmlValue(std::string &body) override;
    void readFromUtf8(char const *text, size_t length) override;

    void setNull();
    void setZero();
    // Today, as GetCurrentDateTime gives it.
    void setCurTime();
    // The same month and day one year later; 29 February without one gives an invalid date. A
    // blank date (IsZero) becomes null.
    void set1YLater();

    // The parts of the date, 0 for a null date.
    int getYear() const;
    int getMonth() const;
    int getDay() const;

    // True for a date that is not valid (null included) or is the blank date.
    bool IsZero() const;
    // True for a valid date other than the blank date.
    bool IsValid() const;
    // Comparisons with year, month and day; each is false while IsValid() is false. A given date
    // that is itself invalid counts as the null date, earlier than every date.
    bool IsBefore(int year, int month, int day) const;
    bool IsNotBefore(int year, int month, int day) const;
    bool IsAfter(int year, int month, int day) const;
    bool IsNotAfter(int year, int month, int day) const;

    QDate m_value;
};

// Date-and-time field (type code 5). It lives only in the XML body: nothing goes to the archive.
class FORMKIT_EXPORT CDateTimeField : public CField
{
public:
    TAVREL_FIELD_SLOT_CONSTRUCTOR(CDateTimeField)
    // Starts at "now" in whole seconds (GetCurrentDateTimeInSeconds).
    explicit CDateTimeField(ENUMTYPE_FIELD_ATTR attribute);
    // Copies the value only, like the other kinds: name, line code and window stay.
    CDateTimeField &operator=(CDateTimeField const &other);

    ENUMTYPE_FIELD getFieldType() const override;
    // "yyyy-MM-dd HH:mm:ssAP".
    int readFromString(CString const &text) override;
    int toString(CString &text) override;
    void appendXmlValue(std::string &body) override;

    QDateTime m_value;
};
