#include "TaxData_ON_Tax.h"

STRUCT_TAX_STAIRS_JURISDICTION TaxData_ON_Tax::m_taxStairs;

TaxData_ON_Tax::TaxData_ON_Tax()
    : CProvincialTaxForm(kFormId)
{
    _initTaxStairs();
}

TaxData_ON_Tax::~TaxData_ON_Tax() = default;

void TaxData_ON_Tax::_initTaxStairs()
{
    if (m_taxStairs.m_levelCount > 0)
        return;
    // 2025: 5.05% up to $52,886, 9.15% to $105,775, 11.16% to $150,000, 12.16% to $220,000 and
    // 13.16% above. The base taxes are those of the form, not recomputed from the brackets.
    m_taxStairs.addLevel(0.0f, 0.0505, 0.0);
    m_taxStairs.addLevel(52886.0f, 0.0915, 2670.74);
    m_taxStairs.addLevel(105775.0f, 0.1116, 7510.09);
    m_taxStairs.addLevel(150000.0f, 0.1216, 12445.6);
    m_taxStairs.addLevel(220000.0f, 0.1316, 20957.6);
}

int TaxData_ON_Tax::Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/)
{
    return 0;
}

std::array<CProvincialTaxForm::BracketColumn, 5> TaxData_ON_Tax::bracketColumns()
{
    return {{{&fld_2_1, &fld_4_1, &fld_6_1, &fld_8_1},
             {&fld_2_2, &fld_4_2, &fld_6_2, &fld_8_2},
             {&fld_2_3, &fld_4_3, &fld_6_3, &fld_8_3},
             {&fld_2_4, &fld_4_4, &fld_6_4, &fld_8_4},
             {&fld_2_5, &fld_4_5, &fld_6_5, &fld_8_5}}};
}
