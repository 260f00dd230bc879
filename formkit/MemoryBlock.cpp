/*
 * Keeps bytes in one heap buffer that grows on demand, moves them to and from the archive as
 * counted blocks, and searches them as strings. m_length says how much of m_capacity is in use,
 * and text, files and raw bytes are all added through the same Append. The derived block runs
 * abcTwo over the buffer after reading and before writing. Exclusive or keeps the length, so the
 * count in the archive is also that of the plain content.
 */
#include "MemoryBlock.h"

#include "MyDataStream.h"

#include <QFile>
#include <QTextStream>

#include <climits>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

int abcTwo(char *data, int length, char const *key, int keyLength)
{
    if (!data || !key || keyLength < 1)
        return 0;
    // The key repeated into a pattern a whole number of keys long, combined with the data a
    // pattern at a time, eight bytes at once: the same result as combining byte i with key byte
    // i % keyLength.
    constexpr int kPatternRoom = 512;
    // A key of 5 bytes gives a pattern of 102 * 5 = 510, so each chunk starts again at key byte 0.
    // A key longer than 512 bytes is its own pattern and is used straight from the caller's
    // memory.
    const int patternLength = keyLength <= kPatternRoom ? kPatternRoom / keyLength * keyLength : keyLength;
    char pattern[kPatternRoom];
    char const *source = key;
    if (keyLength <= kPatternRoom) {
        // Only as much of the pattern as the data reaches (whole keys), made by doubling what is
        // already there.
        const int reached = length < patternLength ? length : patternLength;
        // For 12 bytes of data and a 5-byte key this is 15, filled as 5, 10, 15. Pattern bytes
        // past it stay unset; the loops below do not reach them, because run is at most length.
        const int used = (reached + keyLength - 1) / keyLength * keyLength;
        std::memcpy(pattern, key, static_cast<size_t>(keyLength));
        for (int filled = keyLength; filled < used;) {
            const int step = filled < used - filled ? filled : used - filled;
            std::memcpy(pattern + filled, pattern, static_cast<size_t>(step));
            filled += step;
        }
        source = pattern;
    }
    // start is 64 bits wide so that the step past the end of a length near INT_MAX does not
    // overflow.
    for (long long start = 0; start < length; start += patternLength) {
        const int run = static_cast<int>(length - start < patternLength ? length - start : patternLength);
        char *chunk = data + start;
        int k = 0;
#ifdef __SSE2__
        // The three loops share k: sixteen bytes at a time, then eight, then the remainder. The
        // unaligned loads, and memcpy in the next loop, let the data begin at any address.
        for (; k + 16 <= run; k += 16) {
            const __m128i word = _mm_loadu_si128(reinterpret_cast<__m128i const *>(chunk + k));
            const __m128i mask = _mm_loadu_si128(reinterpret_cast<__m128i const *>(source + k));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(chunk + k), _mm_xor_si128(word, mask));
        }
#endif
        for (; k + 8 <= run; k += 8) {
            std::uint64_t word;
            std::uint64_t mask;
            std::memcpy(&word, chunk + k, 8);
            std::memcpy(&mask, source + k, 8);
            word ^= mask;
            std::memcpy(chunk + k, &word, 8);
        }
        for (; k < run; ++k)
            chunk[k] = static_cast<char>(chunk[k] ^ source[k]);
    }
    return length;
}

CMemoryBlock::CMemoryBlock() : m_data(new char[kGrowStep]), m_capacity(kGrowStep), m_length(0)
{
}

CMemoryBlock::~CMemoryBlock()
{
    delete[] m_data;
}

int CMemoryBlock::ReadFromReturnArchive(MyDataStream &ar)
{
    qint32 count = 0;
    // The old content is given up before the count is read, so each early return below leaves an
    // empty block.
    m_length = 0;
    if (!ar.ReadByteCount(count) || count <= 0 || ar.status() != QDataStream::Ok)
        return 0;
    if (count > m_capacity) {
        // The old bytes are not needed, so nothing is copied. The members are reset before the
        // allocation: if new throws, the destructor meets a null pointer and not freed memory.
        delete[] m_data;
        m_data = nullptr;
        m_capacity = 0;
        m_data = new char[count];
        m_capacity = count;
    }
    int const delivered = ar.Read(m_data, count);
    // A device error gives -1, which must not become the length; a short read keeps just the bytes
    // that arrived.
    m_length = delivered > 0 ? delivered : 0;
    return m_length;
}

int CMemoryBlock::WriteToReturnArchive(MyDataStream &ar)
{
    ar.WriteCountedBytes(m_data, m_length);
    return m_length;
}

int CMemoryBlock::Append(char const *bytes, int count)
{
    if (!bytes || count <= 0)
        return m_length;
    // Added in 64 bits, since the sum of two ints could overflow before it is tested.
    qint64 const needed = qint64(m_length) + count;
    if (needed > INT_MAX)
        return -1;
    if (needed > m_capacity) {
        qint64 capacity = m_capacity;
        // One byte more than the initial 819600 gives 1639200. Rounding up to a step can pass
        // INT_MAX although needed does not, hence the cap that follows.
        while (capacity < needed)
            capacity += kGrowStep;
        if (capacity > INT_MAX)
            capacity = INT_MAX;
        char *grown = new char[capacity];
        if (m_length > 0)
            std::memcpy(grown, m_data, m_length);
        // Pointers into the old buffer, such as a SearchString result, end here.
        delete[] m_data;
        m_data = grown;
        m_capacity = static_cast<int>(capacity);
    }
    std::memcpy(m_data + m_length, bytes, count);
    m_length += count;
    return m_length;
}

int CMemoryBlock::Append(char const *text)
{
    if (!text)
        return m_length;
    size_t const length = std::strlen(text);
    if (length > size_t(INT_MAX))
        return -1;
    return Append(text, static_cast<int>(length));
}

int CMemoryBlock::GetContentSize() const
{
    return m_length;
}

int CMemoryBlock::GetContent(int start, char *buffer, int maxCount) const
{
    if (!buffer || start < 0 || start >= m_length || maxCount <= 0)
        return 0;
    int const count = qMin(maxCount, m_length - start);
    std::memcpy(buffer, m_data + start, count);
    return count;
}

int CMemoryBlock::GetContent(CString &text) const
{
    if (m_length <= 0) {
        text.m_str = QString();
        return 0;
    }
    text.m_str = QString::fromUtf8(m_data, m_length);
    return m_length;
}

void CMemoryBlock::XORWith(unsigned char const *key, int keyLength)
{
    abcTwo(m_data, m_length, reinterpret_cast<char const *>(key), keyLength);
}

char *CMemoryBlock::SearchString(char const *text, int &position, bool /*flag*/)
{
    if (!text || position < 0)
        return nullptr;
    int const textLength = static_cast<int>(std::strlen(text));
    while (position + textLength < m_length) {
        char *start = m_data + position;
        int const room = m_length - position;
        // A string without a zero byte runs to the end of the content; room keeps memchr inside
        // it.
        char const *end = static_cast<char const *>(std::memchr(start, 0, room));
        int const stringLength = end ? static_cast<int>(end - start) : room;
        if (stringLength >= textLength) {
            for (int i = 0; i + textLength <= stringLength; ++i) {
                if (std::memcmp(start + i, text, textLength) == 0) {
                    // In "ab", zero, "xcd", zero, a search for "cd" from 0 skips to 3, returns the
                    // address of byte 4 and sets position to 6. A repeated call goes on within the
                    // same string.
                    position += i + textLength;
                    return start + i;
                }
            }
        }
        position += stringLength + 1;
    }
    return nullptr;
}

int CMemoryBlock::LoadFile(char const *path)
{
    QFile file(QString::fromLatin1(path ? path : ""));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 107;
    QTextStream in(&file);
    in.setAutoDetectUnicode(true);
    QByteArray const bytes = in.readAll().toUtf8();
    // Tested before Append, so a file without text does not add even the zero byte.
    if (bytes.isEmpty())
        return -2;
    if (Append(bytes.constData(), bytes.size()) < 0)
        return -2;
    char const terminator = 0;
    // The zero byte closes the text as one string for SearchString and separates it from anything
    // appended later.
    Append(&terminator, 1);
    return 0;
}

CT1EncryptedMemoryBlock::CT1EncryptedMemoryBlock(CString const &key)
    : m_key(keyBytes(key))
{
}

QByteArray CT1EncryptedMemoryBlock::keyBytes(CString const &key)
{
    QByteArray bytes = key.m_str.toUtf8();
    // abcTwo takes an explicit length and would use bytes past a zero, so the cut is made here.
    int const zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return bytes;
}

int CT1EncryptedMemoryBlock::ReadFromReturnArchive(MyDataStream &ar)
{
    int const length = CMemoryBlock::ReadFromReturnArchive(ar);
    // Goes by m_length, which a failed read has set to 0, so nothing is combined then.
    abcTwo(m_data, m_length, m_key.constData(), m_key.size());
    return length;
}

int CT1EncryptedMemoryBlock::WriteToReturnArchive(MyDataStream &ar)
{
    abcTwo(m_data, m_length, m_key.constData(), m_key.size());
    return CMemoryBlock::WriteToReturnArchive(ar);
}
