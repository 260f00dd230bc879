/*
 * Invokes the entry-point macro for the plug-in's manager class, NTTaxManager.
 */
#include "NTTaxManager.h"

TAVREL_PROVINCE_ENTRY_POINT(NTTaxManager)
