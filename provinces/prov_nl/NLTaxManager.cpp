/*
 * Passes NLTaxManager to the macro for the province plug-in's entry point.
 */
#include "NLTaxManager.h"

TAVREL_PROVINCE_ENTRY_POINT(NLTaxManager)
