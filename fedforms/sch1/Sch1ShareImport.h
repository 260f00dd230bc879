#pragma once

#include "fedforms_global.h"

#include <QString>
#include <QtGlobal>

class TaxData_Sch1;

// Which cell of a CSV row fills each imported member of an extra share entry: column numbers count
// from 1; 0, or a number past a row's last cell, leaves the member empty (0 or no name).
struct Sch1ShareImportColumns {
    int numShares = 0;
    int name = 0;
    int disposition = 0;
    int costbase = 0;
    int expenses = 0;
};

// Most rows a file may hold to be imported.
constexpr int kSch1ImportMaxRows = 1000;
// The longest row the import takes: 99 columns (the column boxes of the import take two digits),
// each of at most 64 bytes with its separator and quotes (a name is kept to 40 bytes; an amount
// written out in full, with "$", grouping and brackets, takes fewer than 30).
constexpr qint64 kSch1ImportMaxRowBytes = 99 * 64;
// The largest file the import reads: kSch1ImportMaxRows of the longest rows (some 6 MB). A larger
// file is refused before it is read.
constexpr qint64 kSch1ImportMaxFileBytes = kSch1ImportMaxRows * kSch1ImportMaxRowBytes;

// Fills Schedule 1's extra share entries from a CSV file read as UTF-8: each row becomes one entry,
// appended after the current entries or, in replace mode, in place of them (new entries, so no
// member of a replaced entry survives). No header line is recognised. Amount cells are read with
// myStringToDouble (commas, quotes, brackets and "$" ignored; anything else not a number gives 0);
// the number of shares is rounded to cents, the other amounts kept as read; names are cut to what
// the return file keeps of them. The schedule is calculated afterwards.
//
// Returns 0 on success. Otherwise `error` says why and the schedule is left as it was: 107 when
// the file does not exist or cannot be read, 99 when it is larger than kSch1ImportMaxFileBytes
// (refused before it is read), when a line is not UTF-8 text (the message names it), when the
// file holds more than kSch1ImportMaxRows rows (the reading stops at the first row past them),
// when the entries would pass TaxData_Sch1::kMaxMoreEquityEntries, or when the entries cannot be
// built.
FEDFORMS_EXPORT int ImportSch1ExtraShares(TaxData_Sch1 &schedule, QString const &path,
                                          Sch1ShareImportColumns const &columns, bool append, QString &error);
