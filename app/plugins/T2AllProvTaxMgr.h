#pragma once

#include "CString.h"
#include "CodeTables.h"

#include <list>
#include <vector>

class CProvincialTaxManager;
class CProvPluginLoader;
class CTaxData_Form;
class TaxData_Sch5;
class TaxData_T3Ret;
struct StructMsgDetail;
struct StruT3FedDataCluster;

// The plug-in holder of one return document: one provincial tax manager per loaded plug-in,
// made by the plug-in's GetTaxManager when the document binds and deleted through the virtual
// destructor when it frees them, rebinds or goes. The document's requests are forwarded to the
// managers; the calculation operations reach them in ascending jurisdiction order.
//
// The document frees its provincial forms (FreeFormData) before the managers go.
class T2AllProvTaxMgr
{
public:
    // The holder binds from the given loader, or from the loader of the process when null.
    explicit T2AllProvTaxMgr(CProvPluginLoader *loader = nullptr);
    ~T2AllProvTaxMgr();

    // A copy has managers of its own: it binds afresh when the original is bound.
    T2AllProvTaxMgr(T2AllProvTaxMgr const &other);
    T2AllProvTaxMgr &operator=(T2AllProvTaxMgr const &other);

    // Frees the current managers, then asks every loaded plug-in for a new one (loading the
    // plug-ins on first use). Returns the number of managers bound.
    int BindManagers();
    void FreeManagers();
    bool isBound() const;
    int managerCount() const;
    // The manager of a province or territory (1-13), null when none is bound.
    CProvincialTaxManager *managerOf(int province) const;

    // To the manager of the form's province. Without one: null, 0 (nothing freed: the
    // document deletes the form itself) and 99 (nothing answered).
    CTaxData_Form *NewFormData(ENUMTYPE_FORM formId, bool keep);
    int FreeFormData(ENUMTYPE_FORM formId, CTaxData_Form *form, bool forget);
    int GetFormDataByFieldNum(int formId, int fieldNumber, CString &text, double &value);

    // Every manager; the first non-zero answer, else 0.
    int IsEligibleForPurpose(unsigned char purpose, CString &message);
    // Every manager: -1 as soon as one answers 0 (the operation must not go on), otherwise the
    // number of messages the managers appended, to be shown and confirmed one by one.
    int AnyMsgBeforeNetfile(TaxData_T3Ret *t3ret, TaxData_Sch5 *sch5, std::list<CString> &messages);
    int AnyMsgBeforePrint(TaxData_T3Ret *t3ret, std::list<CString> &messages);
    // The sum of the managers' results.
    int selfValidate(unsigned char mode, std::list<StructMsgDetail> &messages, TaxData_T3Ret *t3ret,
                     TaxData_Sch5 *sch5);
    // Only managers that are needed; true when none added a message.
    bool ValidateForProvincialTaxForms(TaxData_T3Ret *t3ret, TaxData_Sch5 *sch5, std::list<CString> &messages);

    // The recalculation's passes 3, 4 and 5: every manager. The results are summed; the
    // driver does not use them.
    int CalculateBefore_FedTax(StruT3FedDataCluster &fed);
    int Calculate_ProvB4FFT(StruT3FedDataCluster &fed);
    int Calculate_ProvTax(StruT3FedDataCluster &fed);

    // Called when the province's forms are prepared; reaches no manager, so none is ever
    // needed. Returns 0.
    int setDataForJurisdiction(int province, bool needed, float share);

private:
    struct Slot {
        int province;
        CProvincialTaxManager *manager;
    };

    CProvPluginLoader &loader() const;

    CProvPluginLoader *m_loader;
    bool m_bound = false;
    std::vector<Slot> m_slots;  // ascending jurisdiction ids
};
