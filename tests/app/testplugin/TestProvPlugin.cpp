// A provincial plug-in for the tests of the plug-in holder. Built once per province given by
// TEST_PROVINCE (with that province's plug-in file name); its manager counts every call it gets
// and answers as the test tells it through the exported TestPluginSet.

#include "TaxDataForm.h"
#include "provincial/CProvincialTaxManager.h"
#include "t3ret/TaxData_T3Ret.h"

#include <map>
#include <string>

#ifndef TEST_PROVINCE
#error "TEST_PROVINCE must name the jurisdiction of this test plug-in"
#endif

#define TEST_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::map<std::string, int> &counters()
{
    static std::map<std::string, int> values;
    return values;
}

std::map<std::string, int> &settings()
{
    static std::map<std::string, int> values;
    return values;
}

int setting(char const *key, int defaultValue)
{
    auto const it = settings().find(key);
    return it == settings().end() ? defaultValue : it->second;
}

void count(char const *what)
{
    ++counters()[what];
}

// Each calculation call leaves the province in the cluster's amount, so a test can read the
// order in which the managers were called: 8 then 13 gives 813. Calls that came with the trust
// return in the cluster are also counted under "<operation>/withReturn".
void markOrder(StruT3FedDataCluster &fed, char const *withReturn)
{
    fed.dProvTaxB4FFT = fed.dProvTaxB4FFT * 100 + TEST_PROVINCE;
    if (fed.pT3Ret)
        count(withReturn);
}

class TestProvManager : public CProvincialTaxManager
{
public:
    TestProvManager() { count("live"); }
    ~TestProvManager() override { --counters()["live"]; }

    CTaxData_Form *NewFormData(ENUMTYPE_FORM formId, bool keep) override
    {
        count(keep ? "NewFormData/keep" : "NewFormData/once");
        if (getFormProv(formId) != TEST_PROVINCE)
            return nullptr;
        auto *form = new CTaxData_Form(formId);
        if (keep)
            m_current = form;
        return form;
    }

    int InitNewFormData(TaxData_T3Ret *, ENUMTYPE_FORM) override { return 0; }

    int FreeFormData(ENUMTYPE_FORM formId, CTaxData_Form *form, bool forget) override
    {
        count(forget ? "FreeFormData/forget" : "FreeFormData/keep");
        if (!form || getFormProv(formId) != TEST_PROVINCE)
            return 0;
        if (forget && form == m_current)
            m_current = nullptr;
        delete form;
        return 1;
    }

    int GetFormDataByFieldNum(int formId, int fieldNumber, CString &text, double &value) override
    {
        count("GetFormDataByFieldNum");
        text = CString(QStringLiteral("province %1 form %2").arg(TEST_PROVINCE).arg(formId));
        value = fieldNumber;
        return setting("GetFormDataByFieldNum", 0);
    }

    int CalculateBefore_FedTax(StruT3FedDataCluster &fed) override
    {
        count("CalculateBefore_FedTax");
        markOrder(fed, "CalculateBefore_FedTax/withReturn");
        return 1;
    }

    int Calculate_ProvB4FFT(StruT3FedDataCluster &fed) override
    {
        count("Calculate_ProvB4FFT");
        markOrder(fed, "Calculate_ProvB4FFT/withReturn");
        return 1;
    }

    int Calculate_ProvTax(StruT3FedDataCluster &fed) override
    {
        count("Calculate_ProvTax");
        markOrder(fed, "Calculate_ProvTax/withReturn");
        // Like a real manager, adds its tax to the return: ten times the province's id.
        if (fed.pT3Ret)
            fed.pT3Ret->fld_prov_tax.m_value += 10.0 * TEST_PROVINCE;
        // Told to, changes an amount of the return in every round, so that it never settles.
        if (fed.pT3Ret && setting("changeEveryRound", 0))
            fed.pT3Ret->fld_other_1.m_value += 1.0;
        return 1;
    }

    int IsEligibleForPurpose(unsigned char purpose, CString &message) override
    {
        count("IsEligibleForPurpose");
        int const result = setting("IsEligibleForPurpose", 0);
        if (result)
            message = CString(QStringLiteral("province %1 refuses purpose %2").arg(TEST_PROVINCE).arg(purpose));
        return result;
    }

    int AnyMsgBeforeNetfile(TaxData_T3Ret *, TaxData_Sch5 *, std::list<CString> &messages) override
    {
        count("AnyMsgBeforeNetfile");
        for (int i = 0; i < setting("messages", 0); ++i)
            messages.push_back(CString(QStringLiteral("province %1 netfile %2").arg(TEST_PROVINCE).arg(i)));
        return setting("AnyMsgBefore", 1);
    }

    int AnyMsgBeforePrint(TaxData_T3Ret *, std::list<CString> &messages) override
    {
        count("AnyMsgBeforePrint");
        for (int i = 0; i < setting("messages", 0); ++i)
            messages.push_back(CString(QStringLiteral("province %1 print %2").arg(TEST_PROVINCE).arg(i)));
        return setting("AnyMsgBefore", 1);
    }

    int selfValidate(unsigned char, std::list<StructMsgDetail> &, TaxData_T3Ret *, TaxData_Sch5 *) override
    {
        count("selfValidate");
        return setting("selfValidate", 0);
    }

    int ValidateForProvincialTaxForms(TaxData_T3Ret *, TaxData_Sch5 *, std::list<CString> &messages) override
    {
        count("ValidateForProvincialTaxForms");
        if (setting("validateMessage", 0))
            messages.push_back(CString(QStringLiteral("province %1 form incomplete").arg(TEST_PROVINCE)));
        return 0;
    }

private:
    CTaxData_Form *m_current = nullptr;
};

} // namespace

TEST_PLUGIN_EXPORT CProvincialTaxManager *GetTaxManager()
{
    if (setting("noManager", 0))
        return nullptr;
    return new TestProvManager;
}

// How many times the named call reached a manager of this plug-in ("live": managers alive).
TEST_PLUGIN_EXPORT int TestPluginCount(char const *what)
{
    auto const it = counters().find(what);
    return it == counters().end() ? 0 : it->second;
}

TEST_PLUGIN_EXPORT void TestPluginSet(char const *key, int value)
{
    settings()[key] = value;
}

// Forgets the counts (the number of live managers stays) and the settings.
TEST_PLUGIN_EXPORT void TestPluginReset()
{
    int const live = TestPluginCount("live");
    counters().clear();
    counters()["live"] = live;
    settings().clear();
}
