#include "FieldString.h"

#include "BodyText.h"
#include "FieldChanges.h"
#include "MyDataStream.h"
#include "StringHelpers.h"

#include <QByteArray>

#include <cstring>

bool CStringField::p_for_large_size_serialize = false;
unsigned int CStringField::p_for_large_size_serialize_version = 0;
unsigned int CStringField::p_for_large_size_serialize_size = 0;

void CStringField::setLargeSizeSerializeOption(unsigned int firstVersion, unsigned int size)
{
    p_for_large_size_serialize = true;
    p_for_large_size_serialize_version = firstVersion;
    p_for_large_size_serialize_size = size;
}

CStringField::CStringField(char const *text, int maxLength)
    : CStringField(0, text, maxLength, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion)
{
}

CStringField::CStringField(int lineCode, char const *text, int maxLength,
                           unsigned int firstVersion)
    : CStringField(lineCode, text, maxLength, FIELD_ATTR_NONE, 0, firstVersion)
{
}

CStringField::CStringField(int lineCode, char const *text, int maxLength,
                           ENUMTYPE_FIELD_ATTR attribute, int extra, unsigned int firstVersion)
    : CField(lineCode, false, firstVersion, kFieldLastArchiveVersion, attribute, extra)
    , m_value(text)
    , m_maxLength(maxLength)
{
}

CStringField &CStringField::operator=(CStringField const &other)
{
    m_value = other.m_value;
    return *this;
}

bool CStringField::operator!=(CStringField const &other) const
{
    return m_value.m_str.simplified() != other.m_value.m_str.simplified();
}

bool CStringField::IsEmptyIfRemoveBlank() const
{
    return m_value.m_str.trimmed().isEmpty();
}

CString CStringField::GetTrimedString() const
{
    return CString(m_value.m_str.trimmed());
}

CStringField::operator std::string() const
{
    return GetTrimedString().toStdStringUTF8();
}

void CStringField::RemoveBlanks()
{
    m_value.m_str = m_value.m_str.trimmed();
}

ENUMTYPE_FIELD CStringField::getFieldType() const
{
    return FIELD_TYPE_STRING;
}

bool CStringField::reachesLargeSize() const
{
    return m_maxLength >= 0
           && static_cast<unsigned int>(m_maxLength) >= p_for_large_size_serialize_size;
}

bool CStringField::usesLongForm(unsigned int version) const
{
    return p_for_large_size_serialize && version >= p_for_large_size_serialize_version
           && reachesLargeSize();
}

void CStringField::Serialize(unsigned int version, MyDataStream &ar)
{
    if (!IsInArchiveWindow(version))
        return;
    if (usesLongForm(version)) {
        if (ar.IsStoring()) {
            QByteArray const bytes = m_value.m_str.toUtf8();
            ar.WriteCountedBytes(bytes.constData(), bytes.size());
            return;
        }
        qint32 count = 0;
        if (!ar.ReadByteCount(count))
            return;
        if (count <= 0) {
            m_value.m_str = QString();
            return;
        }
        QByteArray bytes(count, '\0');
        int const delivered = ar.Read(bytes.data(), count);
        bytes.truncate(delivered > 0 ? delivered : 0);
        m_value.m_str = QString::fromUtf8(bytes);
        return;
    }
    if (m_maxLength <= 0)
        return;
    QByteArray bytes(m_maxLength, '\0');
    if (ar.IsStoring()) {
        writeFixedArchive(bytes.data());
        ar.Write(bytes.constData(), bytes.size());
        return;
    }
    // What a short stream does not deliver stays zero and ends the text there.
    ar.Read(bytes.data(), m_maxLength);
    readFixedArchive(bytes.constData());
}

int CStringField::fixedArchiveBytes(unsigned int version) const
{
    if (!IsInArchiveWindow(version))
        return 0;
    if (usesLongForm(version))
        return -1;
    return m_maxLength > 0 ? m_maxLength : 0;
}

void CStringField::writeFixedArchive(char *out) const
{
    const QByteArray bytes = cutUtf8Bytes(m_value.m_str.toUtf8(), m_maxLength);
    std::memcpy(out, bytes.constData(), static_cast<size_t>(bytes.size()));
    std::memset(out + bytes.size(), 0, static_cast<size_t>(m_maxLength - bytes.size()));
}

void CStringField::readFixedArchive(char const *in)
{
    char const *zero = static_cast<char const *>(std::memchr(in, '\0', static_cast<size_t>(m_maxLength)));
    m_value.m_str = QString::fromUtf8(in, zero ? static_cast<int>(zero - in) : m_maxLength);
}

int CStringField::ValidateAndCorrect()
{
    if (KeepsBlanks())
        return 0;
    // A store into the text gives it characters of its own (the shared ones are copied before
    // they are written to), so a text that still shares them holds what was found correct. A
    // text stored anew with the same characters (a copy another form makes on every
    // recalculation) is correct too, and shares them again. The empty text, which equals the
    // null text kept after a correction that changed something, needs no correction either.
    if (FieldChanges::shortcutsEnabled()) {
        if (m_value.m_str.isSharedWith(m_corrected))
            return 0;
        if (m_value.m_str == m_corrected) {
            m_corrected = m_value.m_str;
            return 0;
        }
    }
    QString const before = m_value.m_str;
    m_value.m_str = m_value.m_str.trimmed();
    removeContinuousSpace(m_value);
    // A run of four spaces or more needs more than one correction: only a text the correction
    // left as it was is kept as found correct.
    m_corrected = m_value.m_str == before ? m_value.m_str : QString();
    return 0;
}

bool CStringField::canFieldSavedInXML() const
{
    if (p_for_large_size_serialize && reachesLargeSize())
        return false;
    return CField::canFieldSavedInXML();
}

QString CStringField::cutToMaxLength(QString const &text) const
{
    return m_maxLength > 0 ? text.left(m_maxLength) : QString();
}

int CStringField::readFromString(CString const &text)
{
    m_value.m_str = cutToMaxLength(text.m_str.trimmed());
    return 0;
}

void CStringField::readFromUtf8(char const *text, size_t length)
{
    // ASCII text with nothing to trim at either end that fits the field is taken as it stands,
    // as readFromString would take it; anything else goes through readFromString.
    const bool fits = m_maxLength > 0 && length <= static_cast<size_t>(m_maxLength);
    bool plain = fits && (length == 0 || (static_cast<unsigned char>(text[0]) > ' '
                                          && static_cast<unsigned char>(text[length - 1]) > ' '));
    for (size_t i = 0; plain && i < length; ++i)
        plain = static_cast<unsigned char>(text[i]) < 0x80;
    if (plain)
        m_value.m_str = QString::fromLatin1(text, static_cast<int>(length));
    else
        CField::readFromUtf8(text, length);
}

int CStringField::toString(CString &text)
{
    m_value.m_str = m_value.m_str.trimmed();
    text = convertToXMLString(CString(cutToMaxLength(m_value.m_str)));
    return 0;
}

void CStringField::appendXmlValue(std::string &body)
{
    // An empty text (null or not) is left as it is and writes nothing.
    if (m_value.m_str.isEmpty())
        return;
    m_value.m_str = m_value.m_str.trimmed();
    BodyText::appendEscaped(body, cutToMaxLength(m_value.m_str));
}
