// The CSV text of the Schedule 1 import: split by the parser, and imported from a file as the
// program imports it into the extra share entries.

#include "FuzzSupport.h"

#include "CsvParser.h"
#include "sch1/Sch1ShareImport.h"
#include "sch1/TaxData_Sch1.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const *data, size_t size)
{
    FuzzSupport::Environment &env = FuzzSupport::environment();
    std::string const text(reinterpret_cast<char const *>(data), size);
    std::vector<std::vector<std::string>> rows{{"left over"}};
    ParseCSV(text, rows);
    size_t kept = 0;
    for (auto const &row : rows) {
        if (row.empty())
            FuzzSupport::broken("an empty row");
        for (std::string const &field : row)
            kept += field.size();
    }
    // Fields are cut from the text: they never hold more bytes than it.
    if (kept > text.size())
        FuzzSupport::broken("fields longer than the text");

    // The import: the rows added as entries, or a reason and the entries as they were.
    TaxData_Sch1 schedule;
    schedule.AllocateMoreEquityEntries(2);
    Sch1ShareImportColumns columns;
    columns.numShares = 2;
    columns.name = 1;
    columns.disposition = 4;
    columns.costbase = 5;
    columns.expenses = 6;
    QString const path = env.write("shares.csv", FuzzSupport::bytesOf(data, size));
    QString error;
    bool const append = size % 2 == 0;
    if (ImportSch1ExtraShares(schedule, path, columns, append, error) == 0) {
        int const before = append ? 2 : 0;
        if (schedule.moreEquityEntryCount() < before
            || schedule.moreEquityEntryCount() > before + kSch1ImportMaxRows)
            FuzzSupport::broken("an import that lost entries or took too many rows");
    } else {
        if (error.isEmpty())
            FuzzSupport::broken("an import refused without a reason");
        if (schedule.moreEquityEntryCount() != 2)
            FuzzSupport::broken("a refused import changed the entries");
    }
    return 0;
}
