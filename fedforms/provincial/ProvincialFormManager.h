#pragma once

#include "fedforms_global.h"

#include "provincial/CProvincialTaxManager.h"
#include "provincial/ProvincialTaxForm.h"
#include "provincial/StruT3FedDataCluster.h"

#include <QtCore/qglobal.h>

#include <list>

// What every provincial or territorial plug-in is built from. A plug-in holds its tax form (a
// CProvincialTaxForm with the form's id and province as `kFormId` and `kProvince`), a manager
// derived from CProvincialFormManager<its form> that gives the three passes of its calculation,
// and one line that exports the entry point:
//
//     TAVREL_PROVINCE_ENTRY_POINT(ONTaxManager)

// The plug-in's one export: C linkage, so its name is undecorated, and visible from the library.
#define TAVREL_PROVINCE_EXPORT extern "C" Q_DECL_EXPORT

// Defines GetTaxManager, which makes a new manager of the class for a return document; the
// document owns it and deletes it through the virtual destructor.
#define TAVREL_PROVINCE_ENTRY_POINT(Manager)                                                       \
    TAVREL_PROVINCE_EXPORT CProvincialTaxManager *GetTaxManager() { return new Manager; }

// The federal amounts every province copies from the cluster, 0 when the return lacks the form.
namespace ClusterAmounts {
// The return's taxable income.
FEDFORMS_EXPORT double taxableIncome(StruT3FedDataCluster const &fed);
// Schedule 11A, line 14: the total donations and gifts.
FEDFORMS_EXPORT double donations(StruT3FedDataCluster const &fed);
// Schedule 11A, line 17: the donations and gifts beyond the first $200.
FEDFORMS_EXPORT double donationsOver200(StruT3FedDataCluster const &fed);
// Schedule 8, lines 24 and 31: the grossed-up eligible and other dividends.
FEDFORMS_EXPORT double eligibleDividends(StruT3FedDataCluster const &fed);
FEDFORMS_EXPORT double otherDividends(StruT3FedDataCluster const &fed);
// Schedule 11, line 20: the minimum tax carryover.
FEDFORMS_EXPORT double minimumTaxCarryover(StruT3FedDataCluster const &fed);
// Schedule 12, Chart 3: the additional minimum tax of the province or territory (ENUMTYPE_PROVINCE);
// 0 for one the chart has no line for.
FEDFORMS_EXPORT double additionalMinimumTax(StruT3FedDataCluster const &fed, int province);
// Adds the province's tax, unrounded, to the return's provincial tax (fld_prov_tax), which the
// recalculation sets to 0 before pass 5.
FEDFORMS_EXPORT void addProvincialTax(StruT3FedDataCluster &fed, double tax);
} // namespace ClusterAmounts

// Whether the trust of the return resides in the province (its fld_trust_iprov).
FEDFORMS_EXPORT bool trustResidesIn(TaxData_T3Ret const *t3ret, int province);
// "The return holds the <province> tax form, but the trust does not reside there; that form is
// not used."
FEDFORMS_EXPORT CString provincialFormNotUsedMessage(int province);
// "The return holds <form's short title>, but the trust does not reside in <province>; that form
// is not used.": for a province's form other than its tax form (Yukon's Schedule 14).
FEDFORMS_EXPORT CString provincialFormNotUsedMessage(int province, ENUMTYPE_FORM formId);

// One form of a province that its manager makes and frees for the document, remembering the
// document's own one (made with `keep`). The manager of the tax form holds one for it; a province
// with a second form holds another beside it, so that both follow the same rules.
template <class Form>
class ProvincialFormSlot
{
public:
    // A new form, remembered when `keep` is true in place of any form remembered before, which
    // stays with its owner.
    Form *make(bool keep)
    {
        auto *form = new Form;
        if (keep)
            m_form = form;
        return form;
    }

    // Deletes a form of the class and answers 1; forgets it when it is the remembered form (a form
    // that is deleted is never kept, whatever the caller asked). Any other object is left to the
    // caller: 0. A null object changes nothing: 1.
    int free(CTaxData_Form *form)
    {
        if (!form)
            return 1;
        Form *own = dynamic_cast<Form *>(form);
        if (!own)
            return 0;
        if (own == m_form)
            m_form = nullptr;
        delete own;
        return 1;
    }

    // The remembered form, null when none.
    Form *get() const { return m_form; }

private:
    Form *m_form = nullptr;
};

// The manager of one province's tax form. It makes and frees the form for the document and
// remembers the document's own form (made with `keep`), the only one it calculates; its three
// pass operations run the province's steps only while it remembers a form and the trust resides
// in the province (but for pass 5's everyReturnTaxPass, which runs in every return). A remembered
// form of another province is marked as not used, files nothing, stays as last calculated, and is
// named before a filing.
template <class Form>
class CProvincialFormManager : public CProvincialTaxManager
{
public:
    CProvincialFormManager() = default;
    // The remembered form belongs to the document and is left alone.
    ~CProvincialFormManager() override = default;

    CProvincialFormManager(CProvincialFormManager const &) = delete;
    CProvincialFormManager &operator=(CProvincialFormManager const &) = delete;

    // A new form for the province's form id (remembered when `keep` is true, in place of any form
    // remembered before, which stays with its owner); null for any other id.
    CTaxData_Form *NewFormData(ENUMTYPE_FORM formId, bool keep) override
    {
        return formId == Form::kFormId ? m_taxData.make(keep) : nullptr;
    }

    int InitNewFormData(TaxData_T3Ret * /*t3ret*/, ENUMTYPE_FORM /*formId*/) override { return 0; }

    // Frees a form of the province's form id as ProvincialFormSlot::free does; another form id is
    // left to the caller: 0.
    int FreeFormData(ENUMTYPE_FORM formId, CTaxData_Form *form, bool /*forget*/) override
    {
        return formId == Form::kFormId ? m_taxData.free(form) : 0;
    }

    int CalculateBefore_FedTax(StruT3FedDataCluster &fed) final
    {
        if (Form *form = formToCalculate(fed))
            fedTaxPass(*form, fed);
        return 0;
    }

    int Calculate_ProvB4FFT(StruT3FedDataCluster &fed) final
    {
        if (Form *form = formToCalculate(fed))
            provB4FFTPass(*form, fed);
        return 0;
    }

    int Calculate_ProvTax(StruT3FedDataCluster &fed) final
    {
        if (fed.pT3Ret)
            everyReturnTaxPass(*fed.pT3Ret);
        if (Form *form = formToCalculate(fed))
            provTaxPass(*form, fed);
        return 0;
    }

    // Names a remembered form of a province the trust does not reside in; never stops the filing.
    int AnyMsgBeforeNetfile(TaxData_T3Ret *t3ret, TaxData_Sch5 * /*sch5*/, std::list<CString> &messages) override
    {
        if (m_taxData.get() && t3ret && !trustResidesIn(t3ret, Form::kProvince)) {
            m_taxData.get()->m_usedForTrustProvince = false;
            messages.push_back(provincialFormNotUsedMessage(Form::kProvince));
        }
        return 1;
    }

    // Never asked: no manager is ever needed. Adds nothing and answers 1.
    int ValidateForProvincialTaxForms(TaxData_T3Ret * /*t3ret*/, TaxData_Sch5 * /*sch5*/,
                                      std::list<CString> & /*messages*/) override
    {
        return 1;
    }

    void UpdateT1KS(TaxData_T1KSNew * /*summary*/) override {}

    // The remembered form, null when none.
    Form *taxData() const { return m_taxData.get(); }

protected:
    // Pass 4's copies into the form's lines of those names: Schedule 8's grossed-up eligible and
    // other dividends (fld_EglbDiv, fld_NonEglbDiv) and Schedule 11's minimum tax carryover
    // (fld_11130).
    static void takeDividendsAndCarryover(Form &form, StruT3FedDataCluster const &fed)
    {
        setByRecalc(form.fld_EglbDiv).m_value = ClusterAmounts::eligibleDividends(fed);
        setByRecalc(form.fld_NonEglbDiv).m_value = ClusterAmounts::otherDividends(fed);
        setByRecalc(form.fld_11130).m_value = ClusterAmounts::minimumTaxCarryover(fed);
    }

    // The province's steps of pass 3 (the federal tax), pass 4 (the provincial tax before the
    // foreign tax credit, which they leave in the cluster) and pass 5 (the provincial tax, which
    // they add to the return's fld_prov_tax).
    virtual void fedTaxPass(Form &form, StruT3FedDataCluster &fed) = 0;
    virtual void provB4FFTPass(Form &form, StruT3FedDataCluster &fed) = 0;
    virtual void provTaxPass(Form &form, StruT3FedDataCluster &fed) = 0;
    // Pass 5's step for the lines of the return the province owns in every return, whatever the
    // trust's province and whether a tax form is remembered (Yukon's rebate lines); it runs before
    // provTaxPass. Nothing by default.
    virtual void everyReturnTaxPass(TaxData_T3Ret & /*t3ret*/) {}

private:
    Form *formToCalculate(StruT3FedDataCluster const &fed)
    {
        Form *form = m_taxData.get();
        if (!form || !fed.pT3Ret)
            return nullptr;
        form->m_usedForTrustProvince = trustResidesIn(fed.pT3Ret, Form::kProvince);
        return form->m_usedForTrustProvince ? form : nullptr;
    }

    ProvincialFormSlot<Form> m_taxData;
};
