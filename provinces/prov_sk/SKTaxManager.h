#pragma once

#include "TaxData_SK_Tax.h"

#include "provincial/ProvincialFormManager.h"

// The Saskatchewan plug-in's manager: makes and frees form T3SK and computes it in passes 3 to 5 of
// a trust return's recalculation.
//
// Pass 3 copies taxable income and the donations; pass 4 copies the dividends, Schedule 11's
// carryover and Schedule 12's additional tax, computes lines 1 to 23 and leaves the tax before the
// foreign tax credit in the cluster (lines 17, 18 and 23: the dividend tax credits added back); pass
// 5 takes the provincial foreign tax credit of every foreign tax credit form, computes the line 26
// chart and lines 26 to 30 and adds line 30 to the return's provincial tax.
class SKTaxManager : public CProvincialFormManager<TaxData_SK_Tax>
{
protected:
    void fedTaxPass(TaxData_SK_Tax &form, StruT3FedDataCluster &fed) override;
    void provB4FFTPass(TaxData_SK_Tax &form, StruT3FedDataCluster &fed) override;
    void provTaxPass(TaxData_SK_Tax &form, StruT3FedDataCluster &fed) override;
};
