/*
 * Holds the table of schedule choices and two lookups by schedule number, one against a fixed list
 * and one scanning the table.
 */
#include "GifiSchedules.h"

#include <cstdlib>

STRUCT_GIFI_INFO const Global_GIFIs_Info[GLOBAL_GIFIS_COUNT] = {
    {0, "", "N/A"},
    {1, "125", "Income statement information"},
    {2, "100", "Balance sheet information"},
    {3, "141", "Notes checklist"},
    {4, "140", "Summary income statement"},
    {5, "125", "Farming income statement information"},
    {6, "101", "Opening balance sheet information"},
};

bool isGIFIType(int scheduleNumber)
{
    switch (scheduleNumber) {
    case 100:
    case 101:
    case 125:
    case 140:
    case 141:
        return true;
    default:
        return false;
    }
}

int getGIFIType(int scheduleNumber)
{
    for (STRUCT_GIFI_INFO const &row : Global_GIFIs_Info) {
        // 125 stands in rows 1 and 5, so the scan stops at 1; row 5 must be picked by id.
        if (std::atoi(row.scheduleNumber) == scheduleNumber)
            return row.id;
    }
    return 0;
}
