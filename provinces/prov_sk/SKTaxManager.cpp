/*
 * Makes SKTaxManager the manager this plug-in exposes through its entry point.
 */
#include "SKTaxManager.h"

TAVREL_PROVINCE_ENTRY_POINT(SKTaxManager)
