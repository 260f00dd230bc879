/*
 * Names the Prince Edward Island manager in the plug-in's entry point.
 */
#include "PETaxManager.h"

TAVREL_PROVINCE_ENTRY_POINT(PETaxManager)
