/*
 * Passes NBTaxManager to the macro for the province plug-in's entry point.
 */
#include "NBTaxManager.h"

TAVREL_PROVINCE_ENTRY_POINT(NBTaxManager)
