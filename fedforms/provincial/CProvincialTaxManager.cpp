/*
 * Supplies the out-of-line defaults of the plug-in interface: the two stored values start as false
 * and 0 and are replaced together, and neither hook touches the return, the one before filing
 * answering 1 so that it goes on.
 */
#include "provincial/CProvincialTaxManager.h"

CProvincialTaxManager::CProvincialTaxManager()
    : m_bNeeded(false)
    , m_share(0.0f)
{
}

CProvincialTaxManager::~CProvincialTaxManager() = default;

int CProvincialTaxManager::setDataForJurisdiction(bool needed, float share)
{
    m_bNeeded = needed;
    m_share = share;
    return 0;
}

bool CProvincialTaxManager::isNeeded()
{
    return m_bNeeded;
}

int CProvincialTaxManager::CalculateBefore_S5StepLast(TaxData_T3Ret * /*t3ret*/, TaxData_Sch5 * /*sch5*/,
                                                      TaxData_Sch7 * /*sch7*/)
{
    return 0;
}

int CProvincialTaxManager::AnyMsgBeforeNetfile(TaxData_T3Ret * /*t3ret*/, TaxData_Sch5 * /*sch5*/,
                                               std::list<CString> & /*messages*/)
{
    return 1;
}
