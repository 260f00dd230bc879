#include "YTTaxManager.h"

#include "sch12/TaxData_Sch12.h"
#include "t3ret/TaxData_T3Ret.h"

TAVREL_PROVINCE_ENTRY_POINT(YTTaxManager)

CTaxData_Form *YTTaxManager::NewFormData(ENUMTYPE_FORM formId, bool keep)
{
    if (formId == TaxData_YT_Sch14::kFormId)
        return m_schedule14.make(keep);
    return CProvincialFormManager::NewFormData(formId, keep);
}

int YTTaxManager::FreeFormData(ENUMTYPE_FORM formId, CTaxData_Form *form, bool forget)
{
    if (formId == TaxData_YT_Sch14::kFormId)
        return m_schedule14.free(form);
    return CProvincialFormManager::FreeFormData(formId, form, forget);
}

int YTTaxManager::AnyMsgBeforeNetfile(TaxData_T3Ret *t3ret, TaxData_Sch5 *sch5, std::list<CString> &messages)
{
    CProvincialFormManager::AnyMsgBeforeNetfile(t3ret, sch5, messages);
    if (m_schedule14.get() && t3ret && !trustResidesIn(t3ret, TaxData_YT_Sch14::kProvince))
        messages.push_back(provincialFormNotUsedMessage(TaxData_YT_Sch14::kProvince, TaxData_YT_Sch14::kFormId));
    // The base class's result is dropped; 1 is returned whatever was found.
    return 1;
}

void YTTaxManager::fedTaxPass(TaxData_YT_Tax &form, StruT3FedDataCluster &fed)
{
    setByRecalc(form.fld_taxinc).m_value = ClusterAmounts::taxableIncome(fed);
    setByRecalc(form.fld_14812).m_value = ClusterAmounts::donations(fed);
}

void YTTaxManager::provB4FFTPass(TaxData_YT_Tax &form, StruT3FedDataCluster &fed)
{
    takeDividendsAndCarryover(form, fed);
    setByRecalc(form.fld_14802).m_value = fed.pSch12 ? fed.pSch12->fld_yk_amt.m_value : 0.0;
    form.CalculateB4FFT();
    fed.dProvTaxB4FFT = form.fld_14805.m_value + form.fld_14818.m_value + form.fld_14815.m_value;
}

void YTTaxManager::everyReturnTaxPass(TaxData_T3Ret &t3ret)
{
    // Schedule 14's rebates, lines 923 (general) and 924 (mining) of the return.
    double general = 0.0;
    double mining = 0.0;
    TaxData_YT_Sch14 *schedule = m_schedule14.get();
    if (schedule && trustResidesIn(&t3ret, TaxData_YT_Sch14::kProvince)) {
        // Refreshes both rebates before they are read.
        schedule->Calculate();
        general = schedule->fld_F63855.m_value;
        mining = schedule->fld_F63856.m_value;
    }
    setByRecalc(t3ret.fld_yk_carbon) = general;
    setByRecalc(t3ret.fld_yk_MineCarbon) = mining;
}

void YTTaxManager::provTaxPass(TaxData_YT_Tax &form, StruT3FedDataCluster &fed)
{
    // The territorial foreign tax credit of every foreign tax credit form (one per country).
    setByRecalc(form.fld_14810).m_value = fed.dProvForeignTaxCredit;
    form.Calculate();
    ClusterAmounts::addProvincialTax(fed, form.fld_14840.m_value);
}
