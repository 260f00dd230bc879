/*
 * Feeds federal amounts into the British Columbia form pass by pass and returns its results to the
 * cluster. Each pass reads fields the earlier ones left in the form, so their order matters.
 */
#include "BCTaxManager.h"

#include "sch12/TaxData_Sch12.h"

TAVREL_PROVINCE_ENTRY_POINT(BCTaxManager)

void BCTaxManager::fedTaxPass(TaxData_BC_Tax &form, StruT3FedDataCluster &fed)
{
    setByRecalc(form.fld_taxinc).m_value = ClusterAmounts::taxableIncome(fed);
    setByRecalc(form.fld_14612).m_value = ClusterAmounts::donations(fed);
}

void BCTaxManager::provB4FFTPass(TaxData_BC_Tax &form, StruT3FedDataCluster &fed)
{
    takeDividendsAndCarryover(form, fed);
    // Without a Schedule 12 the line becomes 0, which also clears an earlier amount.
    setByRecalc(form.fld_14602).m_value = fed.pSch12 ? fed.pSch12->fld_bc_amt.m_value : 0.0;
    form.CalculateB4FFT();
    fed.dProvTaxB4FFT = form.fld_14605.m_value;
}

void BCTaxManager::provTaxPass(TaxData_BC_Tax &form, StruT3FedDataCluster &fed)
{
    // The provincial foreign tax credit of every foreign tax credit form (one per country).
    setByRecalc(form.fld_14610).m_value = fed.dProvForeignTaxCredit;
    form.Calculate();
    ClusterAmounts::addProvincialTax(fed, form.fld_14680.m_value);
}
