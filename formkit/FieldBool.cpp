/*
 * Keeps a flag as an int and converts it to and from the archive, text and the XML body. Both text
 * writers reduce the value to one digit, while copies and comparisons work on the int itself.
 * Short digit texts are read directly and all others go through the base class.
 */
#include "FieldBool.h"


CBoolField::CBoolField(int lineCode, int value)
    : CBoolField(lineCode, value, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion)
{
}

CBoolField::CBoolField(int lineCode, int value, ENUMTYPE_FIELD_ATTR attribute, int extra,
                       unsigned int firstVersion)
    : CField(lineCode, false, firstVersion, kFieldLastArchiveVersion, attribute, extra)
    , m_value(this, value)
{
}

// The value is constructed with this field as its owner, not the one copied from.
CBoolField::CBoolField(CBoolField const &other)
    : CField(other)
    , m_value(this, other.m_value)
{
}

CBoolField &CBoolField::operator=(CBoolField const &other)
{
    m_value = other.m_value;
    return *this;
}

bool CBoolField::operator!=(CBoolField const &other) const
{
    // The stored ints are compared, so 1 and 2 differ although both count as true.
    return m_value != other.m_value;
}

ENUMTYPE_FIELD CBoolField::getFieldType() const
{
    return FIELD_TYPE_BOOL;
}

void CBoolField::Serialize(unsigned int version, MyDataStream &ar)
{
    SerializeInt32(version, ar, m_value);
}

int CBoolField::readFromString(CString const &text)
{
    QString const word = text.m_str;
    // Nothing is trimmed, so " no" with a leading space reads as 1, and so does "00".
    bool const isFalse = word.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0
                         || word == QLatin1String("0")
                         || word.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0;
    m_value = isFalse ? 0 : 1;
    return 0;
}

int CBoolField::toString(CString &text)
{
    text.m_str = m_value ? QStringLiteral("1") : QStringLiteral("0");
    return 0;
}

void CBoolField::appendXmlValue(std::string &body)
{
    body += m_value ? '1' : '0';
}

void CBoolField::readFromUtf8(char const *text, size_t length)
{
    if (length == 1 && (text[0] == '0' || text[0] == '1'))
        m_value = text[0] - '0';
    else
        CField::readFromUtf8(text, length);
}

CBoolFieldNotused::CBoolFieldNotused(unsigned int firstVersion, unsigned int lastVersion)
    : CBoolField(0, 0, FIELD_ATTR_NONE, 0, firstVersion)
{
    // The delegated constructor leaves the window open to kFieldLastArchiveVersion, so its end is
    // narrowed here.
    m_lastVersion = lastVersion;
}
