#pragma once

#include "TaxData_SK_Tax.h"

#include "provincial/AtlanticFormManager.h"

// The Saskatchewan plug-in's manager: makes and frees form T3SK and computes it in passes 3 to 5 of
// a trust return's recalculation, as every form whose lines 1 to 23 are those of the Atlantic
// design: pass 3 copies taxable income and the donations; pass 4 the dividends, Schedule 11's
// carryover and Schedule 12's additional tax (fld_sk_amt), computes lines 1 to 23 and leaves the
// tax before the foreign tax credit in the cluster (lines 17, 18 and 23); pass 5 takes the
// provincial foreign tax credit (line 24), computes the line 26 chart and lines 26 to 30 and adds
// line 30 to the return's provincial tax.
class SKTaxManager : public CAtlanticFormManager<TaxData_SK_Tax>
{
};
