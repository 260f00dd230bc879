#include "FieldInt.h"

#include "MyDataStream.h"
#include "StringHelpers.h"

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
    , m_value(value)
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

int CIntField::writeToString(CString &text)
{
    if (m_alias.empty())
        return CField::writeToString(text);
    if (!canFieldSavedInXML())
        return -1;
    text.m_str = QStringLiteral("<f n=\"%1\" p=\"%2\">%3</f>")
                     .arg(nameText(),
                          // Escaped, so that an alias holding a quote or an ampersand cannot
                          // make the whole form body unreadable.
                          convertToXMLString(CString(QString::fromLatin1(
                                                 m_alias.data(), static_cast<int>(m_alias.size()))))
                              .m_str,
                          valueText());
    return 0;
}

int CIntField::readFromString(CString const &text)
{
    m_value = text.m_str.toInt();
    return 0;
}

int CIntField::toString(CString &text)
{
    text.m_str = QString::number(m_value);
    return 0;
}
