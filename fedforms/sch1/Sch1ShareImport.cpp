/*
 * Turns a CSV file into extra share entries of Schedule 1 in one all-or-nothing pass. The file is
 * checked for existence, size and encoding, parsed under row and column limits, and checked
 * against the room in the schedule. Only then is a complete new list built, kept entries first and
 * the file's rows after them, and handed over in a single call. Each refusal returns before that
 * call, which is what lets its message say that nothing was imported.
 */
#include "sch1/Sch1ShareImport.h"

#include "sch1/TaxData_Sch1.h"

#include "CsvParser.h"
#include "StringHelpers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace {

QString tr(char const *text)
{
    return QCoreApplication::translate("Sch1ShareImport", text);
}

// The cell of a column number counted from 1; null when the row has no such cell.
std::string const *cell(std::vector<std::string> const &row, int column)
{
    // With a row of 5 cells, column 3 gives row[2], while columns 0 and 6 give null.
    if (column < 1 || static_cast<size_t>(column) > row.size())
        return nullptr;
    return &row[static_cast<size_t>(column) - 1];
}

double amountCell(std::vector<std::string> const &row, int column)
{
    std::string const *text = cell(row, column);
    return text ? myStringToDouble(*text) : 0.0;
}

void fillEntry(StructForMoreS3EquityTransaction &entry, std::vector<std::string> const &row,
               Sch1ShareImportColumns const &columns)
{
    // Assigning to the field rounds to cents, while writing m_value, as the lines below do, keeps
    // the amount as read.
    entry.fld_num = amountCell(row, columns.numShares);
    // Without a cell the name stays empty. The limit counts bytes, not letters: 40 bytes hold only
    // 20 accented letters of two bytes each.
    if (std::string const *name = cell(row, columns.name))
        entry.fld_name.m_value = cutToUtf8Bytes(QString::fromStdString(*name), entry.fld_name.m_maxLength);
    entry.fld_disposition.m_value = amountCell(row, columns.disposition);
    entry.fld_costbase.m_value = amountCell(row, columns.costbase);
    entry.fld_expenses.m_value = amountCell(row, columns.expenses);
}

} // namespace

int ImportSch1ExtraShares(TaxData_Sch1 &schedule, QString const &path, Sch1ShareImportColumns const &columns,
                          bool append, QString &error)
{
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        error = tr("Selected import file doesn't exist!");
        return 107;
    }
    try {
        // The size first: a file that no thousand rows could make is refused before a byte of it
        // is read, and of anything else (a device, a pipe) no more is read than such a file holds.
        const qint64 size = QFileInfo(path).size();
        std::string text;
        // Both size checks end in 99, so one branch below reports them. The limit is 1000 * 6336 =
        // 6336000 bytes; a pipe that reports size 0 passes the first check and is stopped by the
        // limit given to the loader.
        const int loaded = size > kSch1ImportMaxFileBytes
                               ? 99
                               : loadFileToString(CString(path), text, LOADFILE_UTF8, kSch1ImportMaxFileBytes);
        if (loaded == 99) {
            const QLocale locale = QLocale::c();
            const auto shown = [&locale](qint64 bytes) {
                return locale.formattedDataSize(bytes, 0, QLocale::DataSizeTraditionalFormat);
            };
            error = tr("The file (%1) is larger than %2 rows can be; at most %2 rows can be imported at once. "
                       "Nothing was imported.")
                        .arg(size > kSch1ImportMaxFileBytes
                                 ? shown(size)
                                 : tr("more than %1").arg(shown(kSch1ImportMaxFileBytes)))
                        .arg(kSch1ImportMaxRows);
            return 99;
        }
        if (loaded != 0) {
            error = tr("Selected import file CANNOT be read!");
            return 107;
        }
        // Bytes that are not UTF-8 were decoded as U+FFFD: a file of another encoding, or no text
        // at all, whose names would be kept garbled.
        const size_t undecoded = text.find("\xEF\xBF\xBD");
        if (undecoded != std::string::npos) {
            const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(undecoded), '\n') + 1;
            error = tr("Line %1 of the file is not UTF-8 text (save it as \"CSV UTF-8\"). Nothing was imported.")
                        .arg(line);
            return 99;
        }
        // No cell past the last column read is kept.
        CsvLimits limits;
        limits.maxRows = kSch1ImportMaxRows;
        // Columns 2, 1, 5, 6 and 0 give a limit of 6; the 1 in the list keeps the limit at one
        // cell when every column is 0.
        limits.maxFields = static_cast<size_t>(std::max({1, columns.numShares, columns.name, columns.disposition,
                                                         columns.costbase, columns.expenses}));
        std::vector<std::vector<std::string>> rows;
        if (!ParseCSV(text, rows, limits)) {
            error = tr("The file holds more than %1 rows; at most %1 rows can be imported at once. Nothing was "
                       "imported.")
                        .arg(kSch1ImportMaxRows);
            return 99;
        }
        const int rowCount = static_cast<int>(rows.size());
        const int kept = append ? schedule.moreEquityEntryCount() : 0;
        // Checked here because setMoreEquityEntries would cut a longer list without a word. In
        // replace mode kept is 0, so only the file's own rows count.
        if (kept + rowCount > TaxData_Sch1::kMaxMoreEquityEntries) {
            error = tr("The %1 rows of the file after the %2 extra entries would make %3 entries; Schedule 1 "
                       "holds at most %4. Nothing was imported.")
                        .arg(rowCount)
                        .arg(kept)
                        .arg(kept + rowCount)
                        .arg(TaxData_Sch1::kMaxMoreEquityEntries);
            return 99;
        }

        // The new entries are complete before they replace the old ones.
        std::vector<StructForMoreS3EquityTransaction> entries(static_cast<size_t>(kept + rowCount));
        for (int i = 0; i < kept; ++i)
            entries[static_cast<size_t>(i)].copyEntryValues(schedule.moreEquityEntries()[static_cast<size_t>(i)]);
        for (int i = 0; i < rowCount; ++i)
            fillEntry(entries[static_cast<size_t>(kept + i)], rows[static_cast<size_t>(i)], columns);
        schedule.setMoreEquityEntries(std::move(entries));
    } catch (std::exception const &failure) {
        error = tr("The file could not be imported (%1). Nothing was imported.").arg(QString::fromLocal8Bit(failure.what()));
        return 99;
    }
    // Outside the try, since by now the entries are in place and the catch's message would be
    // untrue. It works out the gains and scaled amounts, which the import does not set.
    schedule.Calculate();
    return 0;
}
