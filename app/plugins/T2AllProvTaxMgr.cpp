/*
 * Creates one provincial tax manager per usable plug-in and passes a return's requests on to them.
 * BindManagers fills m_slots from the loader's sorted list, and the other methods work from those
 * slots alone. Requests about a form go to the one manager of its province, while the rest go
 * round the slots in order and combine the answers. Before binding there are no slots, so requests
 * get their neutral results, such as null, 0 or true, and no plug-in is loaded for them.
 */
#include "plugins/T2AllProvTaxMgr.h"

#include "plugins/CProvPluginLoader.h"
#include "provincial/CProvincialTaxManager.h"

#include <QLibrary>

T2AllProvTaxMgr::T2AllProvTaxMgr(CProvPluginLoader *loader) : m_loader(loader)
{
}

T2AllProvTaxMgr::~T2AllProvTaxMgr()
{
    FreeManagers();
}

// The slots are not copied, because two holders with the same manager pointers would each delete
// them.
T2AllProvTaxMgr::T2AllProvTaxMgr(T2AllProvTaxMgr const &other) : m_loader(other.m_loader)
{
    if (other.m_bound)
        BindManagers();
}

T2AllProvTaxMgr &T2AllProvTaxMgr::operator=(T2AllProvTaxMgr const &other)
{
    // Without this test, self-assignment would free the managers and clear m_bound, and nothing
    // would be bound again.
    if (this != &other) {
        FreeManagers();
        m_loader = other.m_loader;
        if (other.m_bound)
            BindManagers();
    }
    return *this;
}

CProvPluginLoader &T2AllProvTaxMgr::loader() const
{
    return m_loader ? *m_loader : CProvPluginLoader::processLoader();
}

int T2AllProvTaxMgr::BindManagers()
{
    // Pointers handed out earlier by managerOf are dangling from here on.
    FreeManagers();
    for (CProvPluginLoader::Plugin const &plugin : loader().plugins()) {
        // resolve gives null when the library lacks the symbol; such a plug-in gets no slot, nor
        // does one whose function returns null, so the count can be lower than the number of
        // plug-ins.
        auto const getTaxManager = reinterpret_cast<GetTaxManagerFunc>(plugin.library->resolve(kGetTaxManagerSymbol));
        if (!getTaxManager)
            continue;
        if (CProvincialTaxManager *manager = getTaxManager())
            m_slots.push_back({plugin.province, manager});
    }
    // Set even when no manager was made, so bound does not mean that managerCount() is above 0.
    m_bound = true;
    return int(m_slots.size());
}

void T2AllProvTaxMgr::FreeManagers()
{
    // Each manager goes through its own virtual destructor, so the plug-in frees what it made.
    for (Slot &slot : m_slots)
        delete slot.manager;
    // With the slots emptied, a second call, such as the destructor's after an explicit free,
    // deletes nothing twice.
    m_slots.clear();
    m_bound = false;
}

bool T2AllProvTaxMgr::isBound() const
{
    return m_bound;
}

int T2AllProvTaxMgr::managerCount() const
{
    return int(m_slots.size());
}

CProvincialTaxManager *T2AllProvTaxMgr::managerOf(int province) const
{
    // A form that belongs to no province has province 0, which matches no slot and so ends in
    // null.
    for (Slot const &slot : m_slots) {
        if (slot.province == province)
            return slot.manager;
    }
    return nullptr;
}

CTaxData_Form *T2AllProvTaxMgr::NewFormData(ENUMTYPE_FORM formId, bool keep)
{
    CProvincialTaxManager *manager = managerOf(getFormProv(formId));
    return manager ? manager->NewFormData(formId, keep) : nullptr;
}

int T2AllProvTaxMgr::FreeFormData(ENUMTYPE_FORM formId, CTaxData_Form *form, bool forget)
{
    CProvincialTaxManager *manager = managerOf(getFormProv(formId));
    return manager ? manager->FreeFormData(formId, form, forget) : 0;
}

int T2AllProvTaxMgr::GetFormDataByFieldNum(int formId, int fieldNumber, CString &text, double &value)
{
    CProvincialTaxManager *manager = managerOf(getFormProv(static_cast<ENUMTYPE_FORM>(formId)));
    return manager ? manager->GetFormDataByFieldNum(formId, fieldNumber, text, value) : 99;
}

int T2AllProvTaxMgr::IsEligibleForPurpose(unsigned char purpose, CString &message)
{
    // Managers after the first one with a non-zero answer are not asked.
    for (Slot const &slot : m_slots) {
        if (int const result = slot.manager->IsEligibleForPurpose(purpose, message))
            return result;
    }
    return 0;
}

int T2AllProvTaxMgr::AnyMsgBeforeNetfile(TaxData_T3Ret *t3ret, TaxData_Sch5 *sch5, std::list<CString> &messages)
{
    // The list may already hold messages, so only the growth counts: 2 on entry and 5 at the end
    // give 3.
    std::size_t const before = messages.size();
    for (Slot const &slot : m_slots) {
        // A manager's 0 means stop, while a 0 from this method means no new messages. On a stop,
        // messages appended so far stay in the list.
        if (slot.manager->AnyMsgBeforeNetfile(t3ret, sch5, messages) == 0)
            return -1;
    }
    return int(messages.size() - before);
}

int T2AllProvTaxMgr::AnyMsgBeforePrint(TaxData_T3Ret *t3ret, std::list<CString> &messages)
{
    std::size_t const before = messages.size();
    for (Slot const &slot : m_slots) {
        if (slot.manager->AnyMsgBeforePrint(t3ret, messages) == 0)
            return -1;
    }
    return int(messages.size() - before);
}

int T2AllProvTaxMgr::selfValidate(unsigned char mode, std::list<StructMsgDetail> &messages, TaxData_T3Ret *t3ret,
                                  TaxData_Sch5 *sch5)
{
    int total = 0;
    for (Slot const &slot : m_slots)
        total += slot.manager->selfValidate(mode, messages, t3ret, sch5);
    return total;
}

bool T2AllProvTaxMgr::ValidateForProvincialTaxForms(TaxData_T3Ret *t3ret, TaxData_Sch5 *sch5,
                                                    std::list<CString> &messages)
{
    std::size_t const before = messages.size();
    for (Slot const &slot : m_slots) {
        // The manager's own return value is not used; the verdict rests on whether the list has
        // grown, so a problem reported without a message would not count.
        if (slot.manager->isNeeded())
            slot.manager->ValidateForProvincialTaxForms(t3ret, sch5, messages);
    }
    return messages.size() == before;
}

int T2AllProvTaxMgr::CalculateBefore_FedTax(StruT3FedDataCluster &fed)
{
    int total = 0;
    // Each manager gets the same fed object in turn, so whatever one changes in it is what the
    // next one sees.
    for (Slot const &slot : m_slots)
        total += slot.manager->CalculateBefore_FedTax(fed);
    return total;
}

int T2AllProvTaxMgr::Calculate_ProvB4FFT(StruT3FedDataCluster &fed)
{
    int total = 0;
    for (Slot const &slot : m_slots)
        total += slot.manager->Calculate_ProvB4FFT(fed);
    return total;
}

int T2AllProvTaxMgr::Calculate_ProvTax(StruT3FedDataCluster &fed)
{
    int total = 0;
    for (Slot const &slot : m_slots)
        total += slot.manager->Calculate_ProvTax(fed);
    return total;
}

int T2AllProvTaxMgr::setDataForJurisdiction(int, bool, float)
{
    return 0;
}
