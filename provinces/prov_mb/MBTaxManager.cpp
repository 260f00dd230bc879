/*
 * Runs the shared pass first, because form T184 receives the Manitoba tax which that pass
 * computes.
 */
#include "MBTaxManager.h"

#include "t184/TaxData_T184.h"

TAVREL_PROVINCE_ENTRY_POINT(MBTaxManager)

void MBTaxManager::provTaxPass(TaxData_MB_Tax &form, StruT3FedDataCluster &fed)
{
    CAtlanticFormManager::provTaxPass(form, fed);
    // Form T184's Manitoba tax payable: line 28.
    if (fed.pT184)
        setByRecalc(fed.pT184->fld_MBTaxPayable) = form.fld_14170.m_value;
}
