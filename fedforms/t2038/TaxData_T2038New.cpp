#include "t2038/TaxData_T2038New.h"

TaxData_T2038New::TaxData_T2038New()
    : CTaxDataBase01(FORM_T2038)
{
}

TaxData_T2038New::~TaxData_T2038New() = default;

int TaxData_T2038New::Validate(unsigned char /*mode*/, std::list<CString> &messages)
{
    // A carryback exceeds K only by a cent or more: a sum held a hair above K in a double is not.
    const double carried = fld_6720.m_value + fld_6721.m_value + fld_6722.m_value;
    const double excess = carried - fld_ITC_Avail_Carryback.m_value;
    if (excess >= 0.009) {
        messages.push_back(CString(tr("carry back amount exceeds the maximum allowed.")));
        return 1;
    }
    return 0;
}
