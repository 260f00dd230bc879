#include "provincial/ProvincialFormManager.h"

#include "sch11/TaxData_Sch11.h"
#include "sch11a/TaxData_Sch11A.h"
#include "sch8/TaxData_Sch8.h"
#include "t3ret/TaxData_T3Ret.h"

#include <QCoreApplication>

bool trustResidesIn(TaxData_T3Ret const *t3ret, int province)
{
    return t3ret && t3ret->fld_trust_iprov.m_value == province;
}

CString provincialFormNotUsedMessage(int province)
{
    const QString name = province > 0 && province <= GLOBAL_PROVS_COUNT
                             ? QCoreApplication::translate("CProvincialTaxManager", Global_Provs_Info[province].name)
                             : QString::number(province);
    return CString(QCoreApplication::translate("CProvincialTaxManager",
                                               "The return holds the %1 tax form, but the trust does not reside "
                                               "there; that form is not used.")
                       .arg(name));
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

void addProvincialTax(StruT3FedDataCluster &fed, double tax)
{
    if (fed.pT3Ret)
        fed.pT3Ret->fld_prov_tax.m_value += tax;
}

} // namespace ClusterAmounts
