#pragma once

#include "TaxData_MB_Tax.h"

#include "provincial/AtlanticFormManager.h"

// The Manitoba plug-in's manager: makes and frees form T3MB and computes it in passes 3 to 5 of a
// trust return's recalculation, as every form whose lines 1 to 23 are those of the Atlantic
// design: pass 3 copies taxable income and the donations; pass 4 the dividends, Schedule 11's
// carryover and Schedule 12's additional tax (fld_mb_amt), computes lines 1 to 23 and the political
// contribution credit and leaves the tax before the foreign tax credit in the cluster (lines 17,
// 18 and 23); pass 5 takes the provincial foreign tax credit (line 26), computes lines 27 and 28,
// adds line 28 to the return's provincial tax and gives it to form T184 as the Manitoba tax
// payable.
class MBTaxManager : public CAtlanticFormManager<TaxData_MB_Tax>
{
protected:
    void provTaxPass(TaxData_MB_Tax &form, StruT3FedDataCluster &fed) override;
};
