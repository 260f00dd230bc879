#pragma once

#include "Field.h"
#include "FieldRounding.h"

#include <QString>

#include <cmath>

// The amount in a text as the user or a file gives it: every comma is removed and the rest read
// as a number with a point. Text that is not a decimal number (the words "nan" and "inf" included)
// reads as 0.
FORMKIT_EXPORT double AmountFromText(QString const &text);

// Amount field (type code 3): a dollar amount. Calculations and pages may write m_value directly,
// unrounded; an assignment through operator=(double) rounds to cents.
class FORMKIT_EXPORT CFloatField : public CField
{
public:
    TAVREL_FIELD_SLOT_CONSTRUCTOR(CFloatField)
    // Non-negative flag set.
    CFloatField(double value, int lineCode);
    // Non-negative flag set.
    CFloatField(double value, int lineCode, bool negativeAllowed, unsigned int firstVersion,
                ENUMTYPE_FIELD_ATTR attribute);
    CFloatField(bool nonNegative, double value, int lineCode, bool negativeAllowed,
                ENUMTYPE_FIELD_ATTR attribute, int extra, unsigned int firstVersion);
    CFloatField(CFloatField const &other);

    // When set, assigned amounts are rounded half away from zero to whole units instead of cents.
    // The program clears it at start-up.
    static bool p_for_corvel;

    // Stores the amount rounded to cents (whole units while p_for_corvel is set).
    CFloatField &operator=(double value)
    {
        m_value = p_for_corvel ? RoundFloatAtDecision(value, 0) : RoundToCents(value);
        return *this;
    }
    // Copies the value only, without rounding.
    CFloatField &operator=(CFloatField const &other);
    // True when the values differ by 0.009 or more. Two values that are not numbers are equal;
    // one that is not a number differs from every number.
    bool operator!=(CFloatField const &other) const;
    double operator*(double factor) const;
    // No check for a zero divisor; use div() where one can occur.
    double operator/(double divisor) const;

    void setNDecimalsToSave(int decimals);

    ENUMTYPE_FIELD getFieldType() const override;
    // An 8-byte double. Archives up to version 65713 narrowed amounts to single precision: the
    // 8 bytes read from them pass through a float.
    void Serialize(unsigned int version, MyDataStream &ar) override;
    // The bytes the amount takes in the archive of the version: 8, or 0 outside its window.
    int archiveBytes(unsigned int version) const;
    // The 8 bytes as Serialize writes and reads them, for a version within the window.
    void writeArchive(char *out) const;
    void readArchive(unsigned int version, char const *in);
    // A negative value becomes 0 when the field is non-negative and negatives are not allowed.
    int ValidateAndCorrect() override;
    // Whether correction leaves a negative value as it is.
    virtual bool keepsNegative() const;
    // Every comma is removed and the rest read as a number with a point; text that is not a
    // number reads as 0. The value is kept unrounded.
    int readFromString(CString const &text) override;
    // Fixed-point with the decimals to save, a point, no grouping.
    int toString(CString &text) override;
    void appendXmlValue(std::string &body) override;
    size_t writeShortXmlValue(char *out) override;
    void readFromUtf8(char const *text, size_t length) override;

    FieldValue<double> m_value;
    bool m_nonNegative;
    bool m_inversePrint;
    // Digits after the point in the text form.
    int m_decimals;
};

// Percentage field: an amount field (type code 3) in percent units (25 means 25 %), written and
// rounded with four decimals and kept between 0 and 100 by correction.
class FORMKIT_EXPORT CPercentField : public CFloatField
{
public:
    TAVREL_FIELD_SLOT_CONSTRUCTOR(CPercentField)
    CPercentField(double value, int lineCode, bool negativeAllowed, unsigned int firstVersion);
    CPercentField(bool nonNegative, double value, int lineCode, bool negativeAllowed,
                  ENUMTYPE_FIELD_ATTR attribute, int extra, unsigned int firstVersion);

    // Stores the value rounded to four decimals.
    CPercentField &operator=(double value)
    {
        m_value = RoundToFourDecimals(value);
        return *this;
    }
    using CFloatField::operator=;

    // Below 0 becomes 0 and above 100 becomes 100, whatever the flags.
    int ValidateAndCorrect() override;
    bool keepsNegative() const override;
};

// Whether the field holds an amount: one at least the zero tolerance away from zero.
inline bool hasAmount(CFloatField const &field)
{
    return std::fabs(field.m_value) >= kAmountZeroTolerance;
}
