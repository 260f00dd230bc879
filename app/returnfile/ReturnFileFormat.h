#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QFile;
class QIODevice;

// The return file (*.d25), written and read through MyDataStream (little-endian, 32-bit ints):
//
//   int32 archive version (66048 written)
//   int32 tax year (2025; last year's file *.d24 holds 2024)
//   reserved area: entry 1 the program name, entry 2 the form-body key
//   int32 return kind (the main form's id, 1 to 5)
//   int32 form count, then per form: int32 form id, the form's body (the summary form first)
//   int32 received-slip count, then per slip: int32 slip type, the slip's body
//   int32 issued-slip count, then per slip: int32 slip type, the slip's body
//   int32 note count, then per note: int32 note id, the note's body
//   trailer: the 8 bytes "#SHA256#", then the 32-byte SHA-256 of every byte before the trailer
//
// Every body is written by its object's Serialize with the form-body key of entry 2. The trailer
// lets the reader tell a damaged file from a sound one; files written before it existed (and last
// year's files) end with their last note and are read without the check. It is no seal: anyone
// who changes the file on purpose can write a new trailer.
namespace ReturnFile {

constexpr qint32 kArchiveVersion = 66048;
// Every archive version of the return file is at least this.
constexpr qint32 kFirstArchiveVersion = 0x10000;
constexpr qint32 kTaxYear = 2025;
constexpr qint32 kLastTaxYear = 2024;
constexpr char const kProgramName[] = "Tavrel2025";

// The header of a file this program family could have written: archive versions and tax years
// outside these ranges mean that the file is damaged or no return file at all.
constexpr qint32 kLastPlausibleArchiveVersion = 0x1FFFF;
constexpr qint32 kFirstPlausibleTaxYear = 2000;
constexpr qint32 kLastPlausibleTaxYear = 2099;

// The lists of a return whose length the file bounds.
enum class List { Forms, ReceivedSlips, IssuedSlips, Notes };

// The most objects of each list a return file holds, far above any real return. The reader
// refuses a file that claims more as damaged; the return refuses one more when the preparer adds
// it, and the writer a return that holds more.
constexpr qint32 kMaxForms = 2000;
constexpr qint32 kMaxReceivedSlips = 20000;
constexpr qint32 kMaxIssuedSlips = 50000;
constexpr qint32 kMaxNotes = 2000;
qint32 maxCount(List list);
// "forms", "received slips", "issued slips", "notes".
QString listName(List list);
// "The return already holds 2,000 notes, the most a return file can hold." for a list that takes
// no more objects; empty while it takes one more.
QString fullListMessage(List list, qint64 held);
// "the return holds 2,001 notes, more than the 2,000 a return file can hold" for a list beyond
// its limit; empty within it.
QString overLimitText(List list, qint64 held);

// The largest return file opened; a larger one is refused by its size before it is read. The
// largest return this program writes holds as many objects as the reader takes (2,000 forms,
// 20,000 received slips, 50,000 issued slips, 2,000 notes), each the largest of its kind with
// every text at its longest and written escaped: some 695 MB (663 MiB). No real return comes near.
constexpr qint64 kMaxFileBytes = qint64(768) * 1024 * 1024;

constexpr char const kTrailerMarker[] = "#SHA256#";
constexpr int kTrailerMarkerSize = 8;
constexpr int kDigestSize = 32;
constexpr int kTrailerSize = kTrailerMarkerSize + kDigestSize;

// The trailer that follows these bytes: the marker and their SHA-256.
QByteArray trailerFor(QByteArray const &content);

enum class Trailer {
    Absent,  // the file does not end with a trailer
    Intact,  // it does, and the digest matches every byte before it
    Damaged  // it does, but the digest differs (or the file could not be read)
};
// Checks the end of a whole file held in memory, digested where it lies.
Trailer checkTrailer(QByteArray const &content);
// The same for an open file, read in steps from its start; its position is left anywhere. A file
// that cannot be read to its end is Damaged, with the file's error set when the system failed.
Trailer checkTrailer(QIODevice &file);

// Opens the file at path for reading when it is a regular file, a link to one included. A folder,
// a pipe, a device or a socket is refused at once, without waiting for a pipe's writer or reading
// a device. False, with the reason as the user reads it ("it is a pipe, not a regular file", or
// the system's text), when the file is refused or cannot be opened. The open file may not know
// its name (fileName() empty).
bool openRegularFile(QFile &file, QString const &path, QString &reason);

// Error codes of the reader and writer.
constexpr int kOk = 0;
constexpr int kFailed = 99;
constexpr int kCannotOpen = 107;

} // namespace ReturnFile
