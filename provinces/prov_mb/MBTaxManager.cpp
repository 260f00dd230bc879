#include "MBTaxManager.h"

#include "t184/TaxData_T184.h"

TAVREL_PROVINCE_ENTRY_POINT(MBTaxManager)

void MBTaxManager::fedTaxPass(TaxData_MB_Tax &form, StruT3FedDataCluster &fed)
{
    setByRecalc(form.fld_taxinc).m_value = ClusterAmounts::taxableIncome(fed);
    setByRecalc(form.fld_14012).m_value = ClusterAmounts::donations(fed);
}

void MBTaxManager::provB4FFTPass(TaxData_MB_Tax &form, StruT3FedDataCluster &fed)
{
    takeDividendsAndCarryover(form, fed);
    setByRecalc(form.fld_14002).m_value = ClusterAmounts::additionalMinimumTax(fed, PROV_MB);
    form.CalculateB4FFT();
    fed.dProvTaxB4FFT = form.fld_14018.m_value + form.fld_14015.m_value + form.fld_14005.m_value;
}

void MBTaxManager::provTaxPass(TaxData_MB_Tax &form, StruT3FedDataCluster &fed)
{
    // The provincial foreign tax credit of every foreign tax credit form (one per country).
    setByRecalc(form.fld_14080).m_value = fed.dProvForeignTaxCredit;
    form.Calculate();
    ClusterAmounts::addProvincialTax(fed, form.fld_14170.m_value);
    // Form T184's Manitoba tax payable: line 28.
    if (fed.pT184)
        setByRecalc(fed.pT184->fld_MBTaxPayable) = form.fld_14170.m_value;
}
