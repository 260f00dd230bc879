/*
 * Invokes the entry-point macro for the plug-in's manager class, NUTaxManager.
 */
#include "NUTaxManager.h"

TAVREL_PROVINCE_ENTRY_POINT(NUTaxManager)
