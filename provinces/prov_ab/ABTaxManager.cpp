#include "ABTaxManager.h"

#include "sch12/TaxData_Sch12.h"
#include "sift/TaxData_CHRTS_SIFT.h"
#include "t184/TaxData_T184.h"
#include "t3ret/TaxData_T3Ret.h"

TAVREL_PROVINCE_ENTRY_POINT(ABTaxManager)

void ABTaxManager::fedTaxPass(TaxData_AB_Tax &form, StruT3FedDataCluster &fed)
{
    // A SIFT trust is taxed on its provincial taxable income of the SIFT charts (Chart 3).
    const bool sift = fed.pT3Ret->isTrustCode338Seen() && fed.pSIFT;
    setByRecalc(form.fld_taxinc).m_value = sift ? fed.pSIFT->fld_58.m_value : ClusterAmounts::taxableIncome(fed);
    setByRecalc(form.fld_14412).m_value = ClusterAmounts::donations(fed);
}

void ABTaxManager::provB4FFTPass(TaxData_AB_Tax &form, StruT3FedDataCluster &fed)
{
    takeDividendsAndCarryover(form, fed);
    form.CalculateB4FFT();
    setByRecalc(form.fld_14402).m_value = fed.pSch12 ? fed.pSch12->fld_ab_amt.m_value : 0.0;
    form.CalculateAfterSch12();
    fed.dProvTaxB4FFT = form.fld_14418.m_value + form.fld_14415.m_value + form.fld_14405.m_value;
}

void ABTaxManager::provTaxPass(TaxData_AB_Tax &form, StruT3FedDataCluster &fed)
{
    // The provincial foreign tax credit of every foreign tax credit form (one per country).
    setByRecalc(form.fld_14510).m_value = fed.dProvForeignTaxCredit;
    form.Calculate();
    ClusterAmounts::addProvincialTax(fed, form.fld_14540.m_value);
    // Form T184's Alberta tax payable (Section 5, line 4): line 25.
    if (fed.pT184)
        setByRecalc(fed.pT184->fld_ABTaxPayable) = form.fld_14540.m_value;
}
