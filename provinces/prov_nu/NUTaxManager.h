#pragma once

#include "TaxData_NU_Tax.h"

#include "provincial/AtlanticFormManager.h"

// The Nunavut plug-in's manager: makes and frees form T3NU and computes it in passes 3 to 5 of
// a trust return's recalculation, as every form of the Atlantic design (Schedule 12's line is
// fld_nu_amt).
class NUTaxManager : public CAtlanticFormManager<TaxData_NU_Tax>
{
};
