/*
 * Keeps a whole number for a form field and carries it to and from the archive, text and the XML
 * body. The shorter constructors delegate to the longest, which sets up the base and ties m_value
 * to its field. Writing goes through appendXmlElement, which leaves the digits to appendXmlValue;
 * the text readers end in a store to m_value when the text is a plain integer.
 */
#include "FieldInt.h"

#include "BodyText.h"
#include "MyDataStream.h"

CIntField::CIntField(int value, ENUMTYPE_FIELD_ATTR attribute)
    : CIntField(0, value, attribute, 0, kFieldFirstArchiveVersion)
{
}

CIntField::CIntField(int lineCode, int value, ENUMTYPE_FIELD_ATTR attribute)
    : CIntField(lineCode, value, attribute, 0, kFieldFirstArchiveVersion)
{
}

CIntField::CIntField(int lineCode, int value, ENUMTYPE_FIELD_ATTR attribute, int extra,
                     unsigned int firstVersion)
    : CField(lineCode, false, firstVersion, kFieldLastArchiveVersion, attribute, extra)
    , m_value(this, value)
{
}

// The new value is tied to this field, so later stores notify the copy and not the source.
CIntField::CIntField(CIntField const &other)
    : CField(other)
    , m_value(this, other.m_value)
{
}

CIntField &CIntField::operator=(CIntField const &other)
{
    m_value = other.m_value;
    return *this;
}

bool CIntField::operator!=(CIntField const &other) const
{
    return m_value != other.m_value;
}

ENUMTYPE_FIELD CIntField::getFieldType() const
{
    return FIELD_TYPE_INT;
}

void CIntField::Serialize(unsigned int version, MyDataStream &ar)
{
    SerializeInt32(version, ar, m_value);
}

int CIntField::appendXmlElement(std::string &body)
{
    if (m_alias.empty())
        return CField::appendXmlElement(body);
    // Tested before anything is appended, so a refused field adds nothing to the body.
    if (!canFieldSavedInXML())
        return -1;
    appendXmlElementStart(body);
    // Escaped, so that an alias holding a quote or an ampersand cannot make the whole form body
    // unreadable.
    body += " p=\"";
    BodyText::appendLatin1(body, m_alias.data(), m_alias.size(), true);
    body += "\">";
    appendXmlValue(body);
    body += "</f>";
    return 0;
}

int CIntField::readFromString(CString const &text)
{
    // toInt accepts whole 32-bit numbers only: "12.5" and "3000000000" both give 0.
    m_value = text.m_str.toInt();
    return 0;
}

int CIntField::toString(CString &text)
{
    text.m_str = QString::number(m_value);
    return 0;
}

void CIntField::appendXmlValue(std::string &body)
{
    BodyText::appendInt(body, m_value);
}

void CIntField::readFromUtf8(char const *text, size_t length)
{
    int value = 0;
    if (BodyText::readPlainInt(text, length, value))
        m_value = value;
    else
        CField::readFromUtf8(text, length);
}
