#pragma once

#include "TaxData_BC_Tax.h"

#include "provincial/ProvincialFormManager.h"

// The British Columbia plug-in's manager: makes and frees form T3BC and computes it in passes 3
// to 5 of a trust return's recalculation.
//
// Pass 3 copies taxable income and the donations; pass 4 copies the dividends, Schedule 11's
// carryover and Schedule 12's additional tax, computes lines 1 to 28 and leaves line 28 (the tax
// before the foreign tax credit) in the cluster; pass 5 takes the provincial foreign tax credit of
// every foreign tax credit form, computes line 32 and adds it to the return's provincial tax.
class BCTaxManager : public CProvincialFormManager<TaxData_BC_Tax>
{
protected:
    void fedTaxPass(TaxData_BC_Tax &form, StruT3FedDataCluster &fed) override;
    void provB4FFTPass(TaxData_BC_Tax &form, StruT3FedDataCluster &fed) override;
    void provTaxPass(TaxData_BC_Tax &form, StruT3FedDataCluster &fed) override;
};
