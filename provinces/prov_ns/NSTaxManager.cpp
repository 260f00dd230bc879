#include "NSTaxManager.h"

#include "sch12/TaxData_Sch12.h"

TAVREL_PROVINCE_ENTRY_POINT(NSTaxManager)

void NSTaxManager::fedTaxPass(TaxData_NS_Tax &form, StruT3FedDataCluster &fed)
{
    setByRecalc(form.fld_taxinc).m_value = ClusterAmounts::taxableIncome(fed);
    setByRecalc(form.fld_13212).m_value = ClusterAmounts::donations(fed);
}

void NSTaxManager::provB4FFTPass(TaxData_NS_Tax &form, StruT3FedDataCluster &fed)
{
    takeDividendsAndCarryover(form, fed);
    setByRecalc(form.fld_13202).m_value = fed.pSch12 ? fed.pSch12->fld_ns_amt.m_value : 0.0;
    form.CalculateB4FFT();
    fed.dProvTaxB4FFT = form.fld_13218.m_value + form.fld_13215.m_value + form.fld_13205.m_value;
}

void NSTaxManager::provTaxPass(TaxData_NS_Tax &form, StruT3FedDataCluster &fed)
{
    // The provincial foreign tax credit of every foreign tax credit form (one per country).
    setByRecalc(form.fld_13230).m_value = fed.dProvForeignTaxCredit;
    form.Calculate();
    ClusterAmounts::addProvincialTax(fed, form.fld_13260.m_value);
}
