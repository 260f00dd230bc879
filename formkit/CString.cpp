/*
 * Wraps one QString as a text value. Narrow arguments of the constructor, assignment, search and
 * comparison are decoded as Latin-1 first, with null read as an empty text. Trimming, replacing
 * and case changes work on m_str in place, while Mid, Left and Right return new values.
 */
#include "CString.h"

#include <QRegularExpression>
#include <cstdarg>

namespace {

QString fromLatin1OrEmpty(char const *text)
{
    if (!text)
        return QString();
    // The empty text, which most text fields start with, shares the one made here.
    if (*text == '\0') {
        static const QString empty = QString::fromLatin1("");
        return empty;
    }
    return QString::fromLatin1(text);
}

// Cuts a byte string at its first zero byte.
std::string cutAtNul(QByteArray const &bytes)
{
    return std::string(bytes.constData());
}

} // namespace

CString::CString() : m_str(QLatin1String(""))
{
}

CString::CString(char const *text) : m_str(fromLatin1OrEmpty(text))
{
}

CString::CString(QString const &text) : m_str(text)
{
}

CString &CString::operator=(QString const &text)
{
    m_str = text;
    return *this;
}

CString &CString::operator=(char const *text)
{
    m_str = fromLatin1OrEmpty(text);
    return *this;
}

void CString::Empty()
{
    // Leaves a null QString, whereas the default constructor makes an empty one that is not null.
    // IsEmpty is true for both, but m_str.isNull() tells them apart.
    m_str = QString();
}

bool CString::IsEmpty() const
{
    return m_str.isEmpty();
}

int CString::GetLength() const
{
    return m_str.length();
}

void CString::TrimLeft()
{
    // Compiled once and shared by later calls. Without the Unicode option, \s matches ASCII white
    // space only, so a no-break space stays.
    static const QRegularExpression leading(QStringLiteral("^\\s+"));
    m_str.remove(leading);
}

void CString::TrimRight()
{
    static const QRegularExpression trailing(QStringLiteral("\\s+$"));
    m_str.remove(trailing);
}

void CString::Trim()
{
    TrimLeft();
    TrimRight();
}

int CString::Replace(char from, char to)
{
    m_str.replace(QChar::fromLatin1(from), QChar::fromLatin1(to), Qt::CaseSensitive);
    return 0;
}

int CString::Replace(char const *from, char const *to)
{
    const QString needle = fromLatin1OrEmpty(from);
    // Qt would match an empty needle at every position and insert the new text there, so the text
    // is left alone.
    if (needle.isEmpty())
        return 0;
    m_str.replace(needle, fromLatin1OrEmpty(to), Qt::CaseSensitive);
    return 0;
}

void CString::MakeUpper()
{
    m_str = m_str.toUpper();
}

void CString::MakeLower()
{
    m_str = m_str.toLower();
}

CString &CString::sprintf2023(char const *format, ...)
{
    va_list args;
    va_start(args, format);
    m_str = QString::vasprintf(format ? format : "", args);
    va_end(args);
    return *this;
}

char CString::GetAt(int position) const
{
    // The position must lie between 0 and GetLength() - 1. A character beyond Latin-1, such as
    // U+20AC, comes back as 0.
    const ushort unit = m_str.at(position).unicode();
    return unit > 255 ? char(0) : char(unit);
}

CString CString::Mid(int position, int count) const
{
    // A negative start becomes 0 without shortening the count: Mid(-2, 3) of "abcdef" is "abc". A
    // count of 0 or less takes the rest of the text.
    if (position < 0)
        position = 0;
    if (position >= m_str.length())
        return CString();
    return CString(m_str.mid(position, count <= 0 ? -1 : count));
}

CString CString::Left(int count) const
{
    // Unlike in Mid, a count of 0 gives an empty text; a negative one gives the whole text.
    if (count < 0 || count >= m_str.length())
        return *this;
    return CString(m_str.left(count));
}

CString CString::Right(int count) const
{
    if (count < 0 || count >= m_str.length())
        return *this;
    return CString(m_str.right(count));
}

int CString::Compare(char const *text) const
{
    return m_str.compare(fromLatin1OrEmpty(text), Qt::CaseSensitive);
}

int CString::Compare(CString const &text) const
{
    return m_str.compare(text.m_str, Qt::CaseSensitive);
}

int CString::CompareNoCase(char const *text) const
{
    return m_str.compare(fromLatin1OrEmpty(text), Qt::CaseInsensitive);
}

int CString::Find(char const *text) const
{
    // Gives -1 when the text is absent and 0 for an empty or null argument.
    return m_str.indexOf(fromLatin1OrEmpty(text), 0, Qt::CaseSensitive);
}

std::string CString::toStdStringLatin1(int count) const
{
    const QString part = count > 0 ? m_str.left(count) : m_str;
    return cutAtNul(part.toLatin1());
}

std::string CString::toStdStringUTF8(int count) const
{
    // The count is in UTF-16 units, taken before encoding, so one accented letter can yield two
    // bytes.
    const QString part = count > 0 ? m_str.left(count) : m_str;
    return cutAtNul(part.toUtf8());
}
