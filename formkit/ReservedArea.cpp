/*
 * Keeps two short texts scrambled in fixed-size entries and moves them, behind a version number,
 * to and from the archive as one record. The same abcTwo call with the same key both scrambles in
 * setString and unscrambles in getString, so the key in force must be the same for both. Entries
 * stay scrambled in memory and are copied to and from the record as they are. The key is shared by
 * all objects of the program.
 */
#include "ReservedArea.h"

#include "MemoryBlock.h"
#include "MyDataStream.h"

#include <QtEndian>

#include <cstring>

namespace {

QByteArray &keyStorage()
{
    // Punctuation only: an entry byte equal to its key byte would scramble to the zero that ends
    // the entry, so the key shares no character with the letters and digits the entries carry
    // (the program name in entry 1, the lower-case form-body key in entry 2).
    static QByteArray key("#%!&*@^$~+");
    return key;
}

} // namespace

void CReservedArea::setScrambleKey(QByteArray const &key)
{
    // Entries already stored are not scrambled again, so set the key before the first setString or
    // getString.
    keyStorage() = key;
}

QByteArray CReservedArea::scrambleKey()
{
    return keyStorage();
}

CReservedArea::CReservedArea() : m_layoutVersion(0)
{
    std::memset(m_entry1, 0, sizeof m_entry1);
    std::memset(m_entry2, 0, sizeof m_entry2);
}

CReservedArea::~CReservedArea() = default;

char *CReservedArea::entry(int number)
{
    return number == 2 ? m_entry2 : m_entry1;
}

char const *CReservedArea::entry(int number) const
{
    return number == 2 ? m_entry2 : m_entry1;
}

void CReservedArea::setString(int number, CString const &text)
{
    // The second cut counts bytes, because one character can take several in UTF-8.
    QByteArray bytes = text.m_str.left(kMaxTextBytes).toUtf8().left(kMaxTextBytes);
    QByteArray const key = scrambleKey();
    abcTwo(bytes.data(), bytes.size(), key.constData(), key.size());
    char *target = entry(number);
    // Clearing the whole entry removes the tail of a longer earlier text and leaves the zero byte
    // that ends this one.
    std::memset(target, 0, kEntrySize);
    std::memcpy(target, bytes.constData(), bytes.size());
}

CString &CReservedArea::getString(int number, CString &text) const
{
    char const *source = entry(number);
    int length = 0;
    // The bound stops the scan inside the entry even when a record that was read holds no zero
    // byte.
    while (length < kMaxTextBytes && source[length] != 0)
        ++length;
    QByteArray bytes(source, length);
    QByteArray const key = scrambleKey();
    abcTwo(bytes.data(), bytes.size(), key.constData(), key.size());
    text.m_str = QString::fromUtf8(bytes);
    return text;
}

void CReservedArea::writeToArchive(MyDataStream &ar)
{
    m_layoutVersion = kLayoutVersion;
    char record[kRecordSize];
    // The version fills bytes 0 to 3, entry 1 starts at 4 and entry 2 at 24, which makes 44 in
    // all.
    qToLittleEndian<qint32>(m_layoutVersion, record);
    std::memcpy(record + 4, m_entry1, kEntrySize);
    std::memcpy(record + 4 + kEntrySize, m_entry2, kEntrySize);
    ar.WriteCountedBytes(record, kRecordSize);
}

void CReservedArea::readFromArchive(MyDataStream &ar)
{
    CMemoryBlock block;
    block.ReadFromReturnArchive(ar);
    char record[kRecordSize] = {};
    block.GetContent(0, record, kRecordSize);
    m_layoutVersion = qFromLittleEndian<qint32>(record);
    std::memcpy(m_entry1, record + 4, kEntrySize);
    std::memcpy(m_entry2, record + 4 + kEntrySize, kEntrySize);
    if (m_layoutVersion != kLayoutVersion) {
        m_layoutVersion = kLayoutVersion;
        std::memset(m_entry1, 0, sizeof m_entry1);
        std::memset(m_entry2, 0, sizeof m_entry2);
    }
}
