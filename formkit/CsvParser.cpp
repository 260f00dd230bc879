#include "CsvParser.h"

#include "StringHelpers.h"

namespace {

// Trims the field and appends it to the row; an empty field is appended only
// when asked (a field ended by a comma, not one ended by a line end), and none
// once the row holds the most fields kept.
void finishField(std::string &field, std::vector<std::string> &row, bool keepEmpty, size_t maxFields)
{
    trimSpaces(field);
    if ((keepEmpty || !field.empty()) && row.size() < maxFields)
        row.push_back(field);
    field.clear();
}

void finishRow(std::vector<std::string> &row, std::vector<std::vector<std::string>> &rows)
{
    if (!row.empty())
        rows.push_back(std::move(row));
    row.clear();
}

} // namespace

void ParseCSV(std::string const &text, std::vector<std::vector<std::string>> &rows)
{
    ParseCSV(text, rows, CsvLimits());
}

bool ParseCSV(std::string const &text, std::vector<std::vector<std::string>> &rows, CsvLimits const &limits)
{
    rows.clear();
    size_t const maxFields = limits.maxFields > 0 ? limits.maxFields : 1;
    std::string field;
    std::vector<std::string> row;
    bool inQuotes = false;
    bool afterLineEnd = false;

    for (char const c : text) {
        if (c == '\r' || c == '\n') {
            if (inQuotes) {
                field += c;
            } else if (!afterLineEnd) {
                finishField(field, row, false, maxFields);
                finishRow(row, rows);
                if (rows.size() > limits.maxRows)
                    return false;
                afterLineEnd = true;
            }
            continue;
        }
        afterLineEnd = false;
        if (c == '$')
            continue;
        if (c == ',' && !inQuotes)
            finishField(field, row, true, maxFields);
        else if (c == '"')
            inQuotes = !inQuotes;
        else
            field += c;
    }
    finishField(field, row, false, maxFields);
    finishRow(row, rows);
    return rows.size() <= limits.maxRows;
}
