#pragma once

#include "TaxData_NS_Tax.h"

#include "provincial/AtlanticFormManager.h"

// The Nova Scotia plug-in's manager: makes and frees form T3NS and computes it in passes 3 to 5 of
// a trust return's recalculation, as every form of the Atlantic design (Schedule 12's line is
// fld_ns_amt; the tax added to the return is line 28).
class NSTaxManager : public CAtlanticFormManager<TaxData_NS_Tax>
{
};
