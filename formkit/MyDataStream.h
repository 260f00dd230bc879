#pragma once

#include "formkit_global.h"

#include <QDataStream>

// The return archive stream: a little-endian QDataStream over an open device that knows
// whether it loads or stores. Integers go out as 32-bit values and doubles as 8-byte IEEE values.
class FORMKIT_EXPORT MyDataStream : public QDataStream
{
public:
    explicit MyDataStream(QIODevice *device);

    // A stream on a read-write device counts as storing: every Serialize asks IsStoring() first.
    bool IsLoading() const;
    bool IsStoring() const;

    // Raw bytes without a count; each returns the number of bytes moved, -1 on a device error.
    int Read(char *data, int length);
    int Write(char const *data, int length);

    // Bytes the device still holds after the current position. A count read from the archive is
    // checked against it before anything is allocated for it.
    qint64 BytesLeft() const;

    // A counted block: a signed 32-bit byte count, then the bytes.
    void WriteCountedBytes(char const *data, int length);
    // Reads the count of a counted block. A count larger than the bytes the device still holds is
    // refused before anything is allocated for it: the stream is marked ReadCorruptData, the count
    // becomes 0 and the result is false.
    bool ReadByteCount(qint32 &count);
};
