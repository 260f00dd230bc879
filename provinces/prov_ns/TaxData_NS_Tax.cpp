#include "TaxData_NS_Tax.h"

STRUCT_TAX_STAIRS_JURISDICTION TaxData_NS_Tax::m_taxStairs;

TaxData_NS_Tax::TaxData_NS_Tax()
    : CProvincialTaxForm(kFormId)
{
    _initTaxStairs();
}

TaxData_NS_Tax::~TaxData_NS_Tax() = default;

void TaxData_NS_Tax::_initTaxStairs()
{
    if (m_taxStairs.m_levelCount > 0)
        return;
    // 2025 (indexed from 2025): 8.79% up to $30,507, 14.95% to $61,015, 16.67% to $95,883, 17.5%
    // to $154,650 and 21% above. Each base tax is the tax at the threshold under the lower
    // brackets, to the cent.
    m_taxStairs.addLevel(0.0, 0.0879, 0.0);
    m_taxStairs.addLevel(30507.0, 0.1495, 2681.57);
    m_taxStairs.addLevel(61015.0, 0.1667, 7242.51);
    m_taxStairs.addLevel(95883.0, 0.175, 13055.01);
    m_taxStairs.addLevel(154650.0, 0.21, 23339.23);
}

int TaxData_NS_Tax::Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/)
{
    return 0;
}

std::array<CProvincialTaxForm::BracketColumn, 5> TaxData_NS_Tax::bracketColumns()
{
    return {{{&fld_2_1, &fld_4_1, &fld_6_1, &fld_8_1},
             {&fld_2_2, &fld_4_2, &fld_6_2, &fld_8_2},
             {&fld_2_3, &fld_4_3, &fld_6_3, &fld_8_3},
             {&fld_2_4, &fld_4_4, &fld_6_4, &fld_8_4},
             {&fld_2_5, &fld_4_5, &fld_6_5, &fld_8_5}}};
}
