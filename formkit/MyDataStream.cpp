/*
 * Wraps a device as the return archive and checks counts as they are read. WriteCountedBytes and
 * ReadByteCount are two halves of one layout; once a count is accepted, the caller fetches the
 * bytes with Read.
 */
#include "MyDataStream.h"

#include <QIODevice>

MyDataStream::MyDataStream(QIODevice *device) : QDataStream(device)
{
    // QDataStream starts out big-endian.
    setByteOrder(QDataStream::LittleEndian);
}

bool MyDataStream::IsLoading() const
{
    QIODevice const *dev = device();
    return dev && dev->isReadable();
}

bool MyDataStream::IsStoring() const
{
    QIODevice const *dev = device();
    return dev && dev->isWritable();
}

int MyDataStream::Read(char *data, int length)
{
    return readRawData(data, length);
}

int MyDataStream::Write(char const *data, int length)
{
    return writeRawData(data, length);
}

void MyDataStream::WriteCountedBytes(char const *data, int length)
{
    *this << qint32(length);
    if (length > 0)
        Write(data, length);
}

bool MyDataStream::ReadByteCount(qint32 &count)
{
    count = 0;
    *this >> count;
    // A negative count passes, so the caller tests for it, as CMemoryBlock does.
    if (count > BytesLeft()) {
        count = 0;
        setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    return true;
}

qint64 MyDataStream::BytesLeft() const
{
    QIODevice const *dev = device();
    return dev ? dev->bytesAvailable() : 0;
}
