#include "ONTaxManager.h"

#include "sch12/TaxData_Sch12.h"
#include "t184/TaxData_T184.h"

TAVREL_PROVINCE_ENTRY_POINT(ONTaxManager)

void ONTaxManager::fedTaxPass(TaxData_ON_Tax &form, StruT3FedDataCluster &fed)
{
    setByRecalc(form.fld_taxinc).m_value = ClusterAmounts::taxableIncome(fed);
    setByRecalc(form.fld_13412).m_value = ClusterAmounts::donations(fed);
    form.m_donationsOver200 = ClusterAmounts::donationsOver200(fed);
}

void ONTaxManager::provB4FFTPass(TaxData_ON_Tax &form, StruT3FedDataCluster &fed)
{
    takeDividendsAndCarryover(form, fed);
    if (TaxData_Sch12 *sch12 = fed.pSch12) {
        const bool subject = sch12->isSubjectMinimumTax();
        form.CalculateB4FFT();
        setByRecalc(form.fld_Line48Sch12).m_value = sch12->fld_AmtMoreFedTax.m_value;
        form.CalculateChart2(subject);
        form.CalculateAfterChart2();
        // Schedule 12's Chart 3 shows this round's line 31.
        setByRecalc(sch12->fld_on_amt).m_value = form.fld_13402.m_value;
    } else {
        form.CalculateB4FFT();
        form.CalculateChart2(false);
        form.CalculateAfterChart2();
    }
    fed.dProvTaxB4FFT = form.fld_after_13410.m_value;
}

void ONTaxManager::provTaxPass(TaxData_ON_Tax &form, StruT3FedDataCluster &fed)
{
    // The provincial foreign tax credit of every foreign tax credit form (one per country).
    setByRecalc(form.fld_13430).m_value = fed.dProvForeignTaxCredit;
    form.Calculate();
    ClusterAmounts::addProvincialTax(fed, form.fld_13460.m_value);
    // Form T184's Ontario tax payable (Section 3, line 1c): line 24 less line 29, not floored.
    if (fed.pT184)
        setByRecalc(fed.pT184->fld_ONTaxPayable) = form.fld_13405.m_value - form.fld_line29.m_value;
}
