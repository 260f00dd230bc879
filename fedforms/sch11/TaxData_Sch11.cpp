#include "sch11/TaxData_Sch11.h"

STRUCT_TAX_STAIRS_JURISDICTION TaxData_Sch11::m_taxStairs;

TaxData_Sch11::TaxData_Sch11()
    : CTaxDataBase01(FORM_SCH11)
{
    initTaxStairs();
}

TaxData_Sch11::~TaxData_Sch11() = default;

void TaxData_Sch11::initTaxStairs()
{
    if (m_taxStairs.m_levelCount != 0)
        return;
    // Threshold, rate, and the tax of the brackets below it (each computed without rounding the
    // one before: 8319.375 at the second threshold).
    m_taxStairs.addLevel(0.0, 0.145, 0.0);
    m_taxStairs.addLevel(57375.0, 0.205, 8319.38);
    m_taxStairs.addLevel(114750.0, 0.26, 20081.25);
    m_taxStairs.addLevel(177882.0, 0.29, 36495.57);
    m_taxStairs.addLevel(253414.0, 0.33, 58399.85);
}

int TaxData_Sch11::Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/)
{
    return 0;
}
