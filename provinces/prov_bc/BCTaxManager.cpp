#include "BCTaxManager.h"

#include "sch11/TaxData_Sch11.h"
#include "sch11a/TaxData_Sch11A.h"
#include "sch12/TaxData_Sch12.h"
#include "sch8/TaxData_Sch8.h"
#include "t3ret/TaxData_T3Ret.h"

TAVREL_PROVINCE_ENTRY_POINT(BCTaxManager)

void BCTaxManager::fedTaxPass(TaxData_BC_Tax &form, StruT3FedDataCluster &fed)
{
    setByRecalc(form.fld_taxinc).m_value = fed.pT3Ret->fld_taxinc.m_value;
    setByRecalc(form.fld_14612).m_value = fed.pSch11A ? fed.pSch11A->fld_11125.m_value : 0.0;
}

void BCTaxManager::provB4FFTPass(TaxData_BC_Tax &form, StruT3FedDataCluster &fed)
{
    setByRecalc(form.fld_EglbDiv).m_value = fed.pSch8 ? fed.pSch8->fld_EgblDivGrossedup.m_value : 0.0;
    setByRecalc(form.fld_NonEglbDiv).m_value = fed.pSch8 ? fed.pSch8->fld_NonEgblDivGrossedup.m_value : 0.0;
    setByRecalc(form.fld_11130).m_value = fed.pSch11 ? fed.pSch11->fld_11130.m_value : 0.0;
    setByRecalc(form.fld_14602).m_value = fed.pSch12 ? fed.pSch12->fld_bc_amt.m_value : 0.0;
    form.CalculateB4FFT();
    fed.dProvTaxB4FFT = form.fld_14605.m_value;
}

void BCTaxManager::provTaxPass(TaxData_BC_Tax &form, StruT3FedDataCluster &fed)
{
    // The provincial foreign tax credit of every foreign tax credit form (one per country).
    setByRecalc(form.fld_14610).m_value = fed.dProvForeignTaxCredit;
    form.Calculate();
    fed.pT3Ret->fld_prov_tax.m_value += form.fld_14680.m_value;
}
