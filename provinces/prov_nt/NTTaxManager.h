#pragma once

#include "TaxData_NT_Tax.h"

#include "provincial/AtlanticFormManager.h"

// The Northwest Territories plug-in's manager: makes and frees form T3NT and computes it in passes
// 3 to 5 of a trust return's recalculation, as every form of the Atlantic design (Schedule 12's line
// is fld_nt_amt).
class NTTaxManager : public CAtlanticFormManager<TaxData_NT_Tax>
{
};
