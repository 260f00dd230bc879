// The CSV text of the Schedule 1 import, as the parser splits it.

#include "FuzzSupport.h"

#include "CsvParser.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const *data, size_t size)
{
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
    return 0;
}
