/*
 * Makes and checks the digest trailer at the end of a return file. trailerFor hashes the content
 * and puts the marker before the digest. Both checkTrailer versions look for the marker
 * kTrailerSize bytes from the end, hash what lies before it and leave the comparison to verdict;
 * one works on bytes in memory, the other reads a device in steps.
 */
#include "returnfile/ReturnFileFormat.h"

#include "Digests.h"

#include <QIODevice>

#include <cstring>
#include <memory>

namespace ReturnFile {

namespace {

// sizeof also counts the literal's closing null, hence the 1.
static_assert(sizeof(kTrailerMarker) == kTrailerMarkerSize + 1, "the marker has 8 bytes");
static_assert(kDigestSize == SHA256::HashBytes, "the digest is a SHA-256");

QByteArray digestBytes(SHA256 &digest)
{
    QByteArray bytes(kDigestSize, '\0');
    digest.getHash(reinterpret_cast<unsigned char *>(bytes.data()));
    return bytes;
}

// Whether the kTrailerSize bytes at trailer begin with the marker.
bool hasMarker(char const *trailer)
{
    return std::memcmp(trailer, kTrailerMarker, kTrailerMarkerSize) == 0;
}

// The verdict on a trailer that begins with the marker, given the digest of every byte before it.
Trailer verdict(SHA256 &digest, char const *trailer)
{
    return digestBytes(digest) == QByteArray::fromRawData(trailer + kTrailerMarkerSize, kDigestSize)
               ? Trailer::Intact
               : Trailer::Damaged;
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
    // The size is tested first, so that the pointer never lands before the buffer: 39 bytes are
    // Absent at once.
    if (size < kTrailerSize || !hasMarker(content.constData() + size - kTrailerSize))
        return Trailer::Absent;
    SHA256 digest;
    digest.add(content.constData(), static_cast<unsigned int>(size - kTrailerSize));
    return verdict(digest, content.constData() + size - kTrailerSize);
}

Trailer checkTrailer(QIODevice &file)
{
    const qint64 size = file.size();
    if (size < kTrailerSize || !file.seek(size - kTrailerSize))
        return size < kTrailerSize ? Trailer::Absent : Trailer::Damaged;
    const QByteArray trailer = file.read(kTrailerSize);
    if (trailer.size() != kTrailerSize)
        return Trailer::Damaged;
    if (!hasMarker(trailer.constData()))
        return Trailer::Absent;
    // Reading the trailer left the position at the end, while the digest starts at byte 0.
    if (!file.seek(0))
        return Trailer::Damaged;
    // In steps of a size that needs no clearing: the file is never held whole.
    SHA256 digest;
    constexpr qint64 kStep = 64 * 1024;
    const std::unique_ptr<char[]> step(new char[kStep]);
    // With 100,040 bytes, 100,000 come before the trailer and are read as 65,536 and then 34,464.
    for (qint64 left = size - kTrailerSize; left > 0;) {
        const qint64 wanted = qMin(left, kStep);
        // A short read would leave bytes out of the digest, so it ends the check.
        if (file.read(step.get(), wanted) != wanted)
            return Trailer::Damaged;
        digest.add(step.get(), static_cast<unsigned int>(wanted));
        left -= wanted;
    }
    return verdict(digest, trailer.constData());
}

} // namespace ReturnFile
