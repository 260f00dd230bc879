#pragma once

#include "fedforms_global.h"

#include "provincial/StruT3FedDataCluster.h"

#include "CString.h"
#include "CodeTables.h"

#include <list>

class CTaxData_Form;
class TaxData_T1KSNew;

// What the program asks of a provincial or territorial plug-in. Each plug-in library exports one
// undecorated function, GetTaxManager, which returns a new object of its own class derived from
// this one; the return document owns the object and deletes it through the virtual destructor.
//
// The class carries the defaults, so that a plug-in overrides only what it needs. The constructor,
// the destructor, setDataForJurisdiction, isNeeded, CalculateBefore_S5StepLast and
// AnyMsgBeforeNetfile live in this library; the other defaults are inline, so every plug-in
// carries its own copies of them. The order of the virtual operations is part of the plug-in
// interface: new operations go at the end.
class FEDFORMS_EXPORT CProvincialTaxManager
{
public:
    CProvincialTaxManager();
    virtual ~CProvincialTaxManager();

    // Stores both values; returns 0.
    virtual int setDataForJurisdiction(bool needed, float share);
    virtual bool isNeeded();

    // A new form of the manager's province for the id (remembered as the current form when
    // `keep` is true); null for an id of another province.
    virtual CTaxData_Form *NewFormData(ENUMTYPE_FORM /*formId*/, bool /*keep*/) { return nullptr; }
    virtual int InitNewFormData(TaxData_T3Ret *t3ret, ENUMTYPE_FORM formId) = 0;
    // Deletes a form the manager made (and forgets it when `forget` is true); non-zero when it did.
    virtual int FreeFormData(ENUMTYPE_FORM /*formId*/, CTaxData_Form * /*form*/, bool /*forget*/) { return 0; }

    virtual void *NewWizardData() { return nullptr; }
    virtual int FreeWizardData() { return 0; }
    virtual int ActivateWizard(unsigned int * /*result*/) { return 0; }
    virtual void ReadDataFromWizards() {}
    virtual void WriteDataToWizards() {}

    virtual int GetFormDataByFieldNum(int /*formId*/, int /*fieldNumber*/, CString & /*text*/, double & /*value*/)
    {
        return 0;
    }

    virtual int CalculateBefore_T2Summary(TaxData_T3Ret * /*t3ret*/, TaxData_Sch5 * /*sch5*/, TaxData_Sch7 * /*sch7*/)
    {
        return 0;
    }
    // The federal-tax pass.
    virtual int CalculateBefore_FedTax(StruT3FedDataCluster & /*fed*/) { return 0; }
    // The provincial pass before the foreign tax credit; writes the cluster's provincial tax
    // before that credit.
    virtual int Calculate_ProvB4FFT(StruT3FedDataCluster & /*fed*/) { return 0; }
    // The provincial-tax pass; adds the province's tax to the return's fld_prov_tax.
    virtual int Calculate_ProvTax(StruT3FedDataCluster & /*fed*/) { return 0; }
    // Returns 0.
    virtual int CalculateBefore_S5StepLast(TaxData_T3Ret *t3ret, TaxData_Sch5 *sch5, TaxData_Sch7 *sch7);

    // Purposes: 1 Internet filing, 3 printing. Non-zero when the return is not ready.
    virtual int IsEligibleForPurpose(unsigned char /*purpose*/, CString & /*message*/) { return 0; }
    // 0 stops the filing; appended messages are shown before it goes on. Returns 1.
    virtual int AnyMsgBeforeNetfile(TaxData_T3Ret *t3ret, TaxData_Sch5 *sch5, std::list<CString> &messages);
    // 0 stops the printing; appended messages are shown before it goes on.
    virtual int AnyMsgBeforePrint(TaxData_T3Ret * /*t3ret*/, std::list<CString> & /*messages*/) { return 1; }
    virtual int selfValidate(unsigned char /*mode*/, std::list<StructMsgDetail> & /*messages*/,
                             TaxData_T3Ret * /*t3ret*/, TaxData_Sch5 * /*sch5*/)
    {
        return 0;
    }
    virtual int ValidateForProvincialTaxForms(TaxData_T3Ret *t3ret, TaxData_Sch5 *sch5,
                                              std::list<CString> &messages) = 0;
    virtual void updateFilingStatus(ENUMTYPE_FORM /*formId*/, int /*status*/, CString const & /*confirmation*/,
                                    CString const & /*fileDate*/)
    {
    }
    virtual void UpdateT1KS(TaxData_T1KSNew * /*summary*/) {}

protected:
    bool m_bNeeded;
    // The trust's share of the jurisdiction; no operation of the program reads it.
    float m_share;
};

// The one function every provincial plug-in exports, undecorated, under this name.
typedef CProvincialTaxManager *(*GetTaxManagerFunc)();
constexpr char const kGetTaxManagerSymbol[] = "GetTaxManager";
