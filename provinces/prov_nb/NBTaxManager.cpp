#include "NBTaxManager.h"

#include "sch12/TaxData_Sch12.h"

TAVREL_PROVINCE_ENTRY_POINT(NBTaxManager)

void NBTaxManager::fedTaxPass(TaxData_NB_Tax &form, StruT3FedDataCluster &fed)
{
    setByRecalc(form.fld_taxinc).m_value = ClusterAmounts::taxableIncome(fed);
    setByRecalc(form.fld_13312).m_value = ClusterAmounts::donations(fed);
}

void NBTaxManager::provB4FFTPass(TaxData_NB_Tax &form, StruT3FedDataCluster &fed)
{
    takeDividendsAndCarryover(form, fed);
    setByRecalc(form.fld_13302).m_value = fed.pSch12 ? fed.pSch12->fld_nb_amt.m_value : 0.0;
    form.CalculateB4FFT();
    fed.dProvTaxB4FFT = form.fld_13318.m_value + form.fld_13315.m_value + form.fld_13305.m_value;
}

void NBTaxManager::provTaxPass(TaxData_NB_Tax &form, StruT3FedDataCluster &fed)
{
    // The provincial foreign tax credit of every foreign tax credit form (one per country).
    setByRecalc(form.fld_13330).m_value = fed.dProvForeignTaxCredit;
    form.Calculate();
    ClusterAmounts::addProvincialTax(fed, form.fld_13340.m_value);
}
