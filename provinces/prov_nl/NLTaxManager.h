#pragma once

#include "TaxData_NL_Tax.h"

#include "provincial/AtlanticFormManager.h"

// The Newfoundland and Labrador plug-in's manager: makes and frees form T3NL and computes it in
// passes 3 to 5 of a trust return's recalculation, as every form of the Atlantic design
// (Schedule 12's line is fld_nl_amt).
class NLTaxManager : public CAtlanticFormManager<TaxData_NL_Tax>
{
};
