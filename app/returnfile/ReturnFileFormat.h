#pragma once

#include <QtGlobal>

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
//
// Every body is written by its object's Serialize with the form-body key of entry 2.
namespace ReturnFile {

constexpr qint32 kArchiveVersion = 66048;
// Every archive version of the return file is at least this.
constexpr qint32 kFirstArchiveVersion = 0x10000;
constexpr qint32 kTaxYear = 2025;
constexpr qint32 kLastTaxYear = 2024;
constexpr char const kProgramName[] = "Tavrel2025";

// Error codes of the reader and writer.
constexpr int kOk = 0;
constexpr int kFailed = 99;
constexpr int kCannotOpen = 107;

} // namespace ReturnFile
