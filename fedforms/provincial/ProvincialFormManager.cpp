#include "provincial/ProvincialFormManager.h"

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
