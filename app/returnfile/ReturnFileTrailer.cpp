#include "returnfile/ReturnFileFormat.h"

#include "Digests.h"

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
