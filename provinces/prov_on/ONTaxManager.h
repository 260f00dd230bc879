#pragma once

#include "TaxData_ON_Tax.h"

#include "provincial/ProvincialFormManager.h"

// The Ontario plug-in's manager: makes and frees form T3ON and computes it in passes 3 to 5 of a
// trust return's recalculation.
//
// Pass 3 copies taxable income and the donations; pass 4 copies the dividends, Schedule 11's
// carryover and Schedule 12's line 66, computes lines 1 to 32 with both charts, gives Schedule 12
// line 31 and leaves line 28 (the tax before the foreign tax credit) in the cluster; pass 5 takes
// the provincial foreign tax credit of every foreign tax credit form, computes line 34 and adds it
// to the return's provincial tax.
class ONTaxManager : public CProvincialFormManager<TaxData_ON_Tax>
{
protected:
    void fedTaxPass(TaxData_ON_Tax &form, StruT3FedDataCluster &fed) override;
    void provB4FFTPass(TaxData_ON_Tax &form, StruT3FedDataCluster &fed) override;
    void provTaxPass(TaxData_ON_Tax &form, StruT3FedDataCluster &fed) override;
};
