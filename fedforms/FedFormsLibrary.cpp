#include "fedforms_global.h"

// Identifies the library to a loader or a debugger; the form families add their own sources.
extern "C" FEDFORMS_EXPORT const char *fedformsLibraryName()
{
    return "fedforms";
}
