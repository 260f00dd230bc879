#include "ONTaxManager.h"

#include "ftc/TaxData_ForeignTaxCredit.h"
#include "sch11/TaxData_Sch11.h"
#include "sch11a/TaxData_Sch11A.h"
#include "sch12/TaxData_Sch12.h"
#include "sch8/TaxData_Sch8.h"
#include "t3ret/TaxData_T3Ret.h"

TAVREL_PROVINCE_ENTRY_POINT(ONTaxManager)

void ONTaxManager::fedTaxPass(TaxData_ON_Tax &form, StruT3FedDataCluster &fed)
{
    setByRecalc(form.fld_taxinc).m_value = fed.pT3Ret->fld_taxinc.m_value;
    setByRecalc(form.fld_13412).m_value = fed.pSch11A ? fed.pSch11A->fld_11125.m_value : 0.0;
    form.m_donationsOver200 = fed.pSch11A ? fed.pSch11A->fld_after_200orless.m_value : 0.0;
}

void ONTaxManager::provB4FFTPass(TaxData_ON_Tax &form, StruT3FedDataCluster &fed)
{
    setByRecalc(form.fld_EglbDiv).m_value = fed.pSch8 ? fed.pSch8->fld_EgblDivGrossedup.m_value : 0.0;
    setByRecalc(form.fld_NonEglbDiv).m_value = fed.pSch8 ? fed.pSch8->fld_NonEgblDivGrossedup.m_value : 0.0;
    setByRecalc(form.fld_11130).m_value = fed.pSch11 ? fed.pSch11->fld_11130.m_value : 0.0;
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
    fed.pT3Ret->fld_prov_tax.m_value += form.fld_13460.m_value;
}
