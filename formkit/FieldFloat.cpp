/*
 * Keeps an amount as a double and carries it between the archive, text and the XML body. The
 * archive can be reached through a stream or through a raw buffer, and both ways of reading pass
 * the value through the same version-dependent narrowing. Text takes a quick path first and falls
 * back to the base class when that path declines. Percentages reuse all of this with four decimals
 * and a fixed range of 0 to 100.
 */
#include "FieldFloat.h"

#include "BodyText.h"
#include "MyDataStream.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

// Last archive version whose amounts were narrowed to single precision.
constexpr unsigned int kLastSinglePrecisionVersion = 65713;

// An amount as read from an archive of the version: those up to kLastSinglePrecisionVersion kept
// it in single precision.
double archivedAmount(unsigned int version, double value)
{
    // A float holds 24 significant bits, so 16777217 read from version 65713 becomes 16777216,
    // while version 65714 keeps it exact. Writing never narrows.
    return version > kLastSinglePrecisionVersion ? value : static_cast<double>(static_cast<float>(value));
}

} // namespace

bool CFloatField::p_for_corvel = false;

CFloatField::CFloatField(double value, int lineCode)
    : CFloatField(true, value, lineCode, false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion)
{
}

CFloatField::CFloatField(double value, int lineCode, bool negativeAllowed,
                         unsigned int firstVersion, ENUMTYPE_FIELD_ATTR attribute)
    : CFloatField(true, value, lineCode, negativeAllowed, attribute, 0, firstVersion)
{
}

// The shorter constructors pass true for nonNegative, so for them negativeAllowed alone decides
// whether negative amounts survive correction.
CFloatField::CFloatField(bool nonNegative, double value, int lineCode, bool negativeAllowed,
                         ENUMTYPE_FIELD_ATTR attribute, int extra, unsigned int firstVersion)
    : CField(lineCode, negativeAllowed, firstVersion, kFieldLastArchiveVersion, attribute, extra)
    , m_value(this, value)
    , m_nonNegative(nonNegative)
    , m_inversePrint(false)
    , m_decimals(2)
{
}

CFloatField::CFloatField(CFloatField const &other)
    : CField(other)
    , m_value(this, other.m_value)
    , m_nonNegative(other.m_nonNegative)
    , m_inversePrint(other.m_inversePrint)
    , m_decimals(other.m_decimals)
{
}

CFloatField &CFloatField::operator=(CFloatField const &other)
{
    m_value = other.m_value;
    return *this;
}

bool CFloatField::operator!=(CFloatField const &other) const
{
    bool const thisNaN = std::isnan(m_value.value());
    bool const otherNaN = std::isnan(other.m_value.value());
    // NaN compares false with everything, so without this test a NaN amount would differ even from
    // itself. Here two NaNs are equal, and NaN differs from any number.
    if (thisNaN || otherNaN)
        return thisNaN != otherNaN;
    return !(std::fabs(m_value - other.m_value) < kAmountZeroTolerance);
}

double CFloatField::operator*(double factor) const
{
    return m_value * factor;
}

double CFloatField::operator/(double divisor) const
{
    return m_value / divisor;
}

void CFloatField::setNDecimalsToSave(int decimals)
{
    m_decimals = decimals;
}

ENUMTYPE_FIELD CFloatField::getFieldType() const
{
    return FIELD_TYPE_FLOAT;
}

void CFloatField::Serialize(unsigned int version, MyDataStream &ar)
{
    // Outside its window the field takes no bytes from the stream and keeps its value, so the
    // fields after it stay aligned.
    if (!IsInArchiveWindow(version))
        return;
    if (ar.IsStoring()) {
        ar << m_value.value();
        return;
    }
    double value = 0;
    ar >> value;
    m_value = archivedAmount(version, value);
}

// Must agree with Serialize: one double inside the window, nothing outside it.
int CFloatField::archiveBytes(unsigned int version) const
{
    return IsInArchiveWindow(version) ? 8 : 0;
}

// Does not check the window, so callers consult archiveBytes first and provide eight bytes. The
// bits are stored low byte first on any host: 1.0 ends in the bytes F0 3F.
void CFloatField::writeArchive(char *out) const
{
    const double value = m_value.value();
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, out);
}

void CFloatField::readArchive(unsigned int version, char const *in)
{
    const quint64 bits = qFromLittleEndian<quint64>(in);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    m_value = archivedAmount(version, value);
}

int CFloatField::ValidateAndCorrect()
{
    // A NaN is not below 0 and passes through unchanged.
    if (!keepsNegative() && m_value < 0)
        m_value = 0;
    return 0;
}

// Negatives are dropped only when the field is nonNegative and negativeAllowed is false; then
// ValidateAndCorrect turns -5 into 0.
bool CFloatField::keepsNegative() const
{
    return !m_nonNegative || m_negativeAllowed;
}

int CFloatField::readFromString(CString const &text)
{
    m_value = AmountFromText(text.m_str);
    return 0;
}

int CFloatField::toString(CString &text)
{
    text.m_str = QString::number(m_value, 'f', m_decimals < 0 ? 0 : m_decimals);
    return 0;
}

void CFloatField::appendXmlValue(std::string &body)
{
    if (!BodyText::appendFixed(body, m_value, m_decimals))
        CField::appendXmlValue(body);
}

size_t CFloatField::writeShortXmlValue(char *out)
{
    return BodyText::writeFixedShort(out, m_value, m_decimals);
}

void CFloatField::readFromUtf8(char const *text, size_t length)
{
    double value = 0.0;
    // The field is stored to only once the whole text has been accepted, so a declined text leaves
    // it untouched until the base class reads it.
    if (BodyText::readPlainNumber(text, length, value))
        m_value = value;
    else
        CField::readFromUtf8(text, length);
}

CPercentField::CPercentField(double value, int lineCode, bool negativeAllowed,
                             unsigned int firstVersion)
    : CPercentField(true, value, lineCode, negativeAllowed, FIELD_ATTR_NONE, 0, firstVersion)
{
}

CPercentField::CPercentField(bool nonNegative, double value, int lineCode, bool negativeAllowed,
                             ENUMTYPE_FIELD_ATTR attribute, int extra, unsigned int firstVersion)
    : CFloatField(nonNegative, value, lineCode, negativeAllowed, attribute, extra, firstVersion)
{
    // The base constructor has already set two decimals, so this has to come after it. 12.34567 is
    // then written as 12.3457.
    m_decimals = 4;
}

// The limits apply whatever the sign flags say: -5 becomes 0 and 120 becomes 100.
int CPercentField::ValidateAndCorrect()
{
    if (m_value < 0)
        m_value = 0;
    else if (m_value > 100)
        m_value = 100;
    return 0;
}

// Matches the clamp above, which never lets a negative percentage through.
bool CPercentField::keepsNegative() const
{
    return false;
}

// Commas are removed wherever they stand, as group separators: "1,234.50" gives 1234.5, but "1,5"
// gives 15. Empty text or trailing letters, as in "12abc", give 0.
double AmountFromText(QString const &text)
{
    QString digits = text;
    digits.remove(QLatin1Char(','));
    bool ok = false;
    double const value = digits.toDouble(&ok);
    // Only a decimal number counts: the words "nan" and "inf", which the converter also takes,
    // would otherwise carry a value no calculation or return line can use.
    return ok && std::isfinite(value) ? value : 0.0;
}
