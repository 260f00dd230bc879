#pragma once

#include "CString.h"
#include "formkit_global.h"

#include <QByteArray>

class MyDataStream;

// A growable byte buffer. In the return archive a block is a signed 32-bit byte count followed by
// that many bytes. It also serves to load a text file into memory and to search it.
class FORMKIT_EXPORT CMemoryBlock
{
public:
    // Every block starts this large, so that a whole form body fits without growing.
    static constexpr int kGrowStep = 819600;

    CMemoryBlock();
    virtual ~CMemoryBlock();

    CMemoryBlock(CMemoryBlock const &) = delete;
    CMemoryBlock &operator=(CMemoryBlock const &) = delete;

    // Replaces the content with a block read from the archive; returns the new length.
    // A count larger than the bytes left in the stream is refused: the stream's status becomes
    // ReadCorruptData, nothing is allocated and the content is empty.
    virtual int ReadFromReturnArchive(MyDataStream &ar);
    // Writes the content as a block; returns the length.
    virtual int WriteToReturnArchive(MyDataStream &ar);

    // Appends bytes, growing the buffer in steps of kGrowStep when needed. Returns the new length,
    // or -1 when the block would pass the largest size a 32-bit count can describe.
    int Append(char const *bytes, int count);
    // Appends a zero-terminated string without its terminator.
    int Append(char const *text);

    int GetContentSize() const;
    // Copies at most maxCount content bytes from position start into the caller's buffer;
    // returns the number copied.
    int GetContent(int start, char *buffer, int maxCount) const;
    // Sets the text to the content decoded as UTF-8; returns the length.
    int GetContent(CString &text) const;

    // Combines the content in place with a repeating key (exclusive or); nothing for keyLength <= 0.
    void XORWith(unsigned char const *key, int keyLength);

    // Sees the content as a run of zero-terminated strings and looks for text from the string that
    // begins at position. On a match, position is set just past it and the match is returned;
    // otherwise null, with position at the first string not examined. The flag has no effect.
    char *SearchString(char const *text, int &position, bool flag);

    // Appends a text file's content as UTF-8 plus one zero byte. The file is decoded with the
    // local code page unless it starts with a Unicode byte-order mark. Returns 0, 107 when the
    // file cannot be opened, -2 when it holds no text (the block then stays unchanged).
    int LoadFile(char const *path);

    char *m_data;
    int m_capacity;
    int m_length;
};

// A block scrambled with a repeating key on its way to and from the archive. The form bodies are
// scrambled the same way, in buffers of their own (CTaxData_Form::WriteFormBody, ReadFormBody).
class CT1EncryptedMemoryBlock : public CMemoryBlock
{
public:
    // The key is the UTF-8 form of the text up to its first zero byte (keyBytes).
    explicit CT1EncryptedMemoryBlock(CString const &key);

    // The bytes a text scrambles with: its UTF-8 form up to its first zero byte.
    static QByteArray keyBytes(CString const &key);

    // Reads as a plain block, then unscrambles the content.
    int ReadFromReturnArchive(MyDataStream &ar) override;
    // Scrambles the content, then writes it as a plain block; the content stays scrambled.
    int WriteToReturnArchive(MyDataStream &ar) override;

    QByteArray m_key;
};

// Scrambles a buffer in place: byte i is combined with key byte (i modulo keyLength) by exclusive
// or. Applying it twice with the same key restores the data. Does nothing for keyLength < 1.
// The result carries no meaning.
FORMKIT_EXPORT int abcTwo(char *data, int length, char const *key, int keyLength);
