#pragma once

#include "TaxData_PE_Tax.h"

#include "provincial/AtlanticFormManager.h"

// The Prince Edward Island plug-in's manager: makes and frees form T3PE and computes it in passes
// 3 to 5 of a trust return's recalculation, as every form of the Atlantic design (Schedule 12's
// line is fld_pe_amt).
class PETaxManager : public CAtlanticFormManager<TaxData_PE_Tax>
{
};
