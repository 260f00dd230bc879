#pragma once

#include "TaxData_NB_Tax.h"

#include "provincial/AtlanticFormManager.h"

// The New Brunswick plug-in's manager: makes and frees form T3NB and computes it in passes 3 to 5
// of a trust return's recalculation, as every form of the Atlantic design (Schedule 12's line is
// fld_nb_amt; the tax added to the return is line 27).
class NBTaxManager : public CAtlanticFormManager<TaxData_NB_Tax>
{
};
