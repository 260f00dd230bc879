#include "returnfile/ReturnFileFormat.h"

#include "Digests.h"

#include <QIODevice>

#include <cstring>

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
    QByteArray chunk(64 * 1024, '\0');
    while (left > 0) {
        const qint64 wanted = qMin<qint64>(left, chunk.size());
        const qint64 got = file.read(chunk.data(), wanted);
        if (got != wanted)
            return Trailer::Damaged;
        digest.add(chunk.constData(), static_cast<unsigned int>(got));
        left -= got;
    }
    return digestBytes(digest) == trailer.mid(kTrailerMarkerSize) ? Trailer::Intact : Trailer::Damaged;
}

} // namespace ReturnFile
