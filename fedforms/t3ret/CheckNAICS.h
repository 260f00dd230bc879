#pragma once

#include "fedforms_global.h"

// The industry codes (North American Industry Classification System, six digits) that the
// business, farming and fishing statements accept: the codes of a built-in table and the 2022
// list carried as the resource ":/misc/res/NAICS-2022.txt". The text is compared byte for byte,
// without trimming or case folding. The resource is read at most once per process, and only when
// a six-character code is not in the built-in table. For the GUI thread only.
FEDFORMS_EXPORT bool CheckNAICS(const char *code);

// The built-in table (the titles are for people; the check reads only the codes).
struct NAICSCodeRow {
    const char *code;
    const char *title;
};
FEDFORMS_EXPORT int NAICSBuiltInRowCount();
FEDFORMS_EXPORT NAICSCodeRow const *NAICSBuiltInRows();

// Whether the resource list has been read (or its reading tried) in this process.
FEDFORMS_EXPORT bool IsNAICSListLoaded();
