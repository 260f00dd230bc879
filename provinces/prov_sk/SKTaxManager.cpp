#include "SKTaxManager.h"

TAVREL_PROVINCE_ENTRY_POINT(SKTaxManager)

void SKTaxManager::fedTaxPass(TaxData_SK_Tax &form, StruT3FedDataCluster &fed)
{
    setByRecalc(form.fld_taxinc).m_value = ClusterAmounts::taxableIncome(fed);
    setByRecalc(form.fld_14212).m_value = ClusterAmounts::donations(fed);
}

void SKTaxManager::provB4FFTPass(TaxData_SK_Tax &form, StruT3FedDataCluster &fed)
{
    takeDividendsAndCarryover(form, fed);
    setByRecalc(form.fld_14202).m_value = ClusterAmounts::additionalMinimumTax(fed, PROV_SK);
    form.CalculateB4FFT();
    fed.dProvTaxB4FFT = form.fld_14218.m_value + form.fld_14215.m_value + form.fld_14205.m_value;
}

void SKTaxManager::provTaxPass(TaxData_SK_Tax &form, StruT3FedDataCluster &fed)
{
    // The provincial foreign tax credit of every foreign tax credit form (one per country).
    setByRecalc(form.fld_14290).m_value = fed.dProvForeignTaxCredit;
    form.Calculate();
    ClusterAmounts::addProvincialTax(fed, form.fld_14330.m_value);
}
