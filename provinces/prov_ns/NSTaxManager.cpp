/*
 * Invokes the entry-point macro for the plug-in's manager class, NSTaxManager.
 */
#include "NSTaxManager.h"

TAVREL_PROVINCE_ENTRY_POINT(NSTaxManager)
