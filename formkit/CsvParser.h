#pragma once

#include "formkit_global.h"

#include <string>
#include <vector>

// Splits the bytes of a comma-separated file into rows of fields, replacing
// whatever `rows` held. Deliberately small: it knows commas, double quotes
// and line ends, drops every "$", trims spaces and tabs around fields and
// skips lines without fields. Bytes are not decoded, so UTF-8 passes through.
//
// Quirks the callers rely on: an empty field between two commas is kept but
// an empty last field of a line is not; a double quote only toggles quoting
// and is never kept (so a doubled quote adds nothing); a quoted field may
// span lines; an unbalanced quote keeps the rest of the text in one field.
FORMKIT_EXPORT void ParseCSV(std::string const &text, std::vector<std::vector<std::string>> &rows);

// What a split keeps of a text from outside: a row keeps at most its first maxFields fields (at
// least one; a field past them is read over, so a line of nothing but separators costs no
// memory), and the split stops at the end of the first row past maxRows.
struct CsvLimits {
    size_t maxRows = static_cast<size_t>(-1);
    size_t maxFields = static_cast<size_t>(-1);
};
// As above, within the limits. False when the text holds more than maxRows rows: rows then holds
// the first maxRows + 1 of them.
FORMKIT_EXPORT bool ParseCSV(std::string const &text, std::vector<std::vector<std::string>> &rows,
                             CsvLimits const &limits);
