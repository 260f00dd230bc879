#pragma once

#include "TaxData_YT_Sch14.h"
#include "TaxData_YT_Tax.h"

#include "provincial/ProvincialFormManager.h"

// The Yukon plug-in's manager: makes and frees form T3YT and Yukon Schedule 14, and computes them
// in passes 3 to 5 of a trust return's recalculation.
//
// Pass 3 copies taxable income and the donations; pass 4 copies the dividends, Schedule 11's
// carryover and Schedule 12's additional tax, computes lines 1 to 23 and leaves the tax before the
// foreign tax credit in the cluster (line 23 with the dividend tax credits of lines 17 and 18
// added back); pass 5 takes the territorial foreign tax credit of every foreign tax credit form,
// computes line 28 and adds it to the return's provincial tax.
//
// The return's lines 923 and 924 are the Yukon rebates in every return: in pass 5, whatever the
// trust's province and whether the tax form is there, they take the remembered Schedule 14's two
// rebates, calculated, when the trust resides in Yukon, and 0 otherwise (no schedule, another
// province), so that nothing typed there or left from Yukon is credited or filed.
//
// Schedule 14 is made, remembered and freed by the rules of the tax form. Like the tax form, it is
// calculated only while the trust resides in Yukon; a remembered schedule of a trust of another
// province is named before a filing.
class YTTaxManager : public CProvincialFormManager<TaxData_YT_Tax>
{
public:
    // Schedule 14 for its id, the tax form for its own.
    CTaxData_Form *NewFormData(ENUMTYPE_FORM formId, bool keep) override;
    int FreeFormData(ENUMTYPE_FORM formId, CTaxData_Form *form, bool forget) override;
    // Names a remembered tax form and a remembered Schedule 14 of a return whose trust does not
    // reside in Yukon; never stops the filing.
    int AnyMsgBeforeNetfile(TaxData_T3Ret *t3ret, TaxData_Sch5 *sch5, std::list<CString> &messages) override;

    // The remembered Schedule 14, null when none.
    TaxData_YT_Sch14 *schedule14() const { return m_schedule14.get(); }

protected:
    void fedTaxPass(TaxData_YT_Tax &form, StruT3FedDataCluster &fed) override;
    void provB4FFTPass(TaxData_YT_Tax &form, StruT3FedDataCluster &fed) override;
    void provTaxPass(TaxData_YT_Tax &form, StruT3FedDataCluster &fed) override;
    void everyReturnTaxPass(TaxData_T3Ret &t3ret) override;

private:
    ProvincialFormSlot<TaxData_YT_Sch14> m_schedule14;
};
