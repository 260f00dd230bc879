/*
 * Reads from the federal forms of the cluster the amounts that a province's passes copy, and adds
 * the province's resulting tax to the return. A read answers 0 when the form's pointer is null, so
 * a pass can run on a return that lacks the schedule. The residence test decides in the manager
 * template whether those passes run at all, and when it fails before a filing, a message built
 * here names the unused form.
 */
#include "provincial/ProvincialFormManager.h"

#include "sch11/TaxData_Sch11.h"
#include "sch11a/TaxData_Sch11A.h"
#include "sch12/TaxData_Sch12.h"
#include "sch8/TaxData_Sch8.h"
#include "t3ret/TaxData_T3Ret.h"

#include <QCoreApplication>

// A null return resides nowhere, so the answer is false. A caller that negates the answer must
// test the pointer itself, as AnyMsgBeforeNetfile does, or a null return would count as a trust
// living elsewhere.
bool trustResidesIn(TaxData_T3Ret const *t3ret, int province)
{
    return t3ret && t3ret->fld_trust_iprov.m_value == province;
}

namespace {

// The province's name as the messages give it; its number when it has no row.
QString provinceName(int province)
{
    return province > 0 && province <= GLOBAL_PROVS_COUNT
               ? QCoreApplication::translate("CProvincialTaxManager", Global_Provs_Info[province].name)
               : QString::number(province);
}

} // namespace

CString provincialFormNotUsedMessage(int province)
{
    const QString name = provinceName(province);
    // Qt finds the translation by the context and the exact English text together, so changing
    // either one loses the existing translation.
    return CString(QCoreApplication::translate("CProvincialTaxManager",
                                               "The return holds the %1 tax form, but the trust does not reside "
                                               "there; that form is not used.")
                       .arg(name));
}

CString provincialFormNotUsedMessage(int province, ENUMTYPE_FORM formId)
{
    // An id of 0 or below, or one past the table, shows as its number instead of indexing outside
    // the rows.
    const QString form = formId > 0 && formId < GLOBAL_FORMS_COUNT
                             ? QCoreApplication::translate("CProvincialTaxManager", Global_Forms_Info[formId].shortTitle)
                             : QString::number(formId);
    // The two-argument arg fills both places in one step, so a percent sign and digit inside the
    // form's title would not be taken for the province's place.
    return CString(QCoreApplication::translate("CProvincialTaxManager",
                                               "The return holds %1, but the trust does not reside in %2; that "
                                               "form is not used.")
                       .arg(form, provinceName(province)));
}

namespace ClusterAmounts {

double taxableIncome(StruT3FedDataCluster const &fed)
{
    return fed.pT3Ret ? fed.pT3Ret->fld_taxinc.m_value : 0.0;
}

double donations(StruT3FedDataCluster const &fed)
{
    return fed.pSch11A ? fed.pSch11A->fld_11125.m_value : 0.0;
}

double donationsOver200(StruT3FedDataCluster const &fed)
{
    return fed.pSch11A ? fed.pSch11A->fld_after_200orless.m_value : 0.0;
}

double eligibleDividends(StruT3FedDataCluster const &fed)
{
    return fed.pSch8 ? fed.pSch8->fld_EgblDivGrossedup.m_value : 0.0;
}

double otherDividends(StruT3FedDataCluster const &fed)
{
    return fed.pSch8 ? fed.pSch8->fld_NonEgblDivGrossedup.m_value : 0.0;
}

double minimumTaxCarryover(StruT3FedDataCluster const &fed)
{
    return fed.pSch11 ? fed.pSch11->fld_11130.m_value : 0.0;
}

// A province without a case gives 0, the same answer as a return without Schedule 12, so the
// caller cannot tell the two apart.
double additionalMinimumTax(StruT3FedDataCluster const &fed, int province)
{
    if (!fed.pSch12)
        return 0.0;
    TaxData_Sch12 const &sch12 = *fed.pSch12;
    switch (province) {
    case PROV_NL: return sch12.fld_nl_amt.m_value;
    case PROV_NS: return sch12.fld_ns_amt.m_value;
    case PROV_NB: return sch12.fld_nb_amt.m_value;
    case PROV_PE: return sch12.fld_pe_amt.m_value;
    case PROV_ON: return sch12.fld_on_amt.m_value;
    case PROV_MB: return sch12.fld_mb_amt.m_value;
    case PROV_SK: return sch12.fld_sk_amt.m_value;
    case PROV_AB: return sch12.fld_ab_amt.m_value;
    case PROV_BC: return sch12.fld_bc_amt.m_value;
    case PROV_NU: return sch12.fld_nu_amt.m_value;
    case PROV_NT: return sch12.fld_nt_amt.m_value;
    case PROV_YT: return sch12.fld_yk_amt.m_value;
    default: return 0.0;
    }
}

void addProvincialTax(StruT3FedDataCluster &fed, double tax)
{
    // Adds to what is there, so a second call in the same recalculation counts again: 100 and then
    // 50 leave 150.
    if (fed.pT3Ret)
        fed.pT3Ret->fld_prov_tax.m_value += tax;
}

} // namespace ClusterAmounts
