#include "returnfile/ReturnFileFormat.h"

#include "Digests.h"

#include <QIODevice>

#include <cstring>
#include <memory>

namespace ReturnFile {

namespace {

static_assert(sizeof(kTrailerMarker) == kTrailerMarkerSize + 1, "the marker has 8 bytes");
static_assert(kDigestSize == SHA256::HashBytes, "the digest is a SHA-256");

QByteArray digestBytes(SHA256 &digest)
{
    QByteArray bytes(kDigestSize, '\0');
    digest.getHash(reinterpret_cast<unsigned char *>(bytes.data()));
    return bytes;
}

} // namespace

QByteArray trailerFor(QByteArray const &content)
{
    SHA256 digest;
    digest.add(content.constData(), static_cast<unsigned int>(content.size()));
    return QByteArray(kTrailerMarker, kTrailerMarkerSize) + digestBytes(digest);
}

Trailer checkTrailer(QIODevice &file)
{
    const qint64 size = file.size();
    if (size < kTrailerSize || !file.seek(size - kTrailerSize))
        return Trailer::Absent;
    const QByteArray trailer = file.read(kTrailerSize);
    if (trailer.size() != kTrailerSize || std::memcmp(trailer.constData(), kTrailerMarker, kTrailerMarkerSize) != 0)
        return Trailer::Absent;

    if (!file.seek(0))
        return Trailer::Damaged;
    SHA256 digest;
    qint64 left = size - kTrailerSize;
    // Room that needs no clearing, and small enough that freeing it costs the allocator nothing.
    constexpr qint64 kChunk = 32 * 1024;
    const std::unique_ptr<char[]> chunk(new char[kChunk]);
    while (left > 0) {
        const qint64 wanted = qMin<qint64>(left, kChunk);
        const qint64 got = file.read(chunk.get(), wanted);
        if (got != wanted)
            return Trailer::Damaged;
        digest.add(chunk.get(), static_cast<unsigned int>(got));
        left -= got;
    }
    return digestBytes(digest) == trailer.mid(kTrailerMarkerSize) ? Trailer::Intact : Trailer::Damaged;
}

Trailer checkTrailer(QByteArray const &content)
{
    const qint64 size = content.size();
    if (size < kTrailerSize
        || std::memcmp(content.constData() + size - kTrailerSize, kTrailerMarker, kTrailerMarkerSize) != 0)
        return Trailer::Absent;
    SHA256 digest;
    digest.add(content.constData(), static_cast<unsigned int>(size - kTrailerSize));
    return digestBytes(digest) == content.mid(static_cast<int>(size - kTrailerSize + kTrailerMarkerSize))
               ? Trailer::Intact
               : Trailer::Damaged;
}

} // namespace ReturnFile
