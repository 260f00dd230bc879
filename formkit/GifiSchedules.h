#pragma once

#include "formkit_global.h"

// The GIFI (General Index of Financial Information) schedules that the
// business statements report with their financial data.
struct STRUCT_GIFI_INFO {
    int id;
    char const *scheduleNumber;  // the schedule number as text ("125")
    char const *description;
};

constexpr int GLOBAL_GIFIS_COUNT = 7;

// Row number = id; row 0 is the empty choice.
extern FORMKIT_EXPORT STRUCT_GIFI_INFO const Global_GIFIs_Info[GLOBAL_GIFIS_COUNT];

// True for the GIFI schedule numbers 100, 101, 125, 140 and 141.
FORMKIT_EXPORT bool isGIFIType(int scheduleNumber);
// The id of the first row holding the schedule number; 0 when none does.
FORMKIT_EXPORT int getGIFIType(int scheduleNumber);
