#pragma once

#include "CString.h"
#include "formkit_global.h"

#include <QByteArray>

class MyDataStream;

// The 44-byte reserved record near the head of the return archive: a layout version (signed
// 32-bit little-endian) and two 20-byte entries, each holding a short text scrambled with the
// reserved-area key and ended by zero bytes. Entry 2 carries the form-body key.
class FORMKIT_EXPORT CReservedArea
{
public:
    static constexpr int kLayoutVersion = 2;
    static constexpr int kEntrySize = 20;
    // The most bytes an entry keeps; the zero byte after them ends the text.
    static constexpr int kMaxTextBytes = kEntrySize - 1;
    static constexpr int kRecordSize = 4 + 2 * kEntrySize;

    CReservedArea();
    virtual ~CReservedArea();

    // Stores the first 19 characters of the text (at most 19 UTF-8 bytes) in entry 2 when
    // entry is 2, else in entry 1, scrambled with the key.
    void setString(int entry, CString const &text);
    // Reads entry 2 when entry is 2, else entry 1, into the text and returns it. The stored entry
    // stays scrambled, so reading twice gives the same text.
    CString &getString(int entry, CString &text) const;

    // Sets the layout version to 2 and writes the 44 bytes as one block (count 44, then the bytes).
    void writeToArchive(MyDataStream &ar);
    // Reads one block and takes its first 44 bytes (missing bytes count as zero). A record of
    // another layout version reads as empty: both entries are cleared and the version becomes 2.
    void readFromArchive(MyDataStream &ar);

    // The key the entries are scrambled with; every program reading the same files must use the
    // same one. An empty key leaves the entries unscrambled.
    static void setScrambleKey(QByteArray const &key);
    static QByteArray scrambleKey();

    int m_layoutVersion;
    char m_entry1[kEntrySize];
    char m_entry2[kEntrySize];

private:
    char *entry(int number);
    char const *entry(int number) const;
};
