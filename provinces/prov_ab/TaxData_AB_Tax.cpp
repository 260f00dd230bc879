/*
 * Sets up the Alberta form: the constructor fills a static bracket table that all instances share,
 * and bracketColumns gives the calculation the fields of each bracket's column, in the order the
 * brackets are added.
 */
#include "TaxData_AB_Tax.h"

STRUCT_TAX_STAIRS_JURISDICTION TaxData_AB_Tax::m_taxStairs;

TaxData_AB_Tax::TaxData_AB_Tax()
    : CProvincialTaxForm(kFormId)
{
    _initTaxStairs();
}

TaxData_AB_Tax::~TaxData_AB_Tax() = default;

void TaxData_AB_Tax::_initTaxStairs()
{
    if (m_taxStairs.m_levelCount > 0)
        return;
    // 2025: 8% up to $60,000 (the bracket new from 2025), 10% to $151,234, 12% to $181,481, 13% to
    // $241,974, 14% to $362,961 and 15% above.
    m_taxStairs.addLevel(0.0, 0.08, 0.0);
    m_taxStairs.addLevel(60000.0, 0.10, 4800.0);
    // The third figure is the tax on income up to the threshold: 4,800 + (151,234 - 60,000) x 10%
    // = 13,923.40. Changing a rate or threshold therefore shifts the later ones.
    m_taxStairs.addLevel(151234.0, 0.12, 13923.40);
    m_taxStairs.addLevel(181481.0, 0.13, 17553.04);
    m_taxStairs.addLevel(241974.0, 0.14, 25417.13);
    m_taxStairs.addLevel(362961.0, 0.15, 42355.31);
}

int TaxData_AB_Tax::Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/)
{
    return 0;
}

std::array<CProvincialTaxForm::BracketColumn, 6> TaxData_AB_Tax::bracketColumns()
{
    return {{{&fld_2_1, &fld_4_1, &fld_6_1, &fld_8_1},
             {&fld_2_2, &fld_4_2, &fld_6_2, &fld_8_2},
             {&fld_2_3, &fld_4_3, &fld_6_3, &fld_8_3},
             {&fld_2_4, &fld_4_4, &fld_6_4, &fld_8_4},
             {&fld_2_5, &fld_4_5, &fld_6_5, &fld_8_5},
             {&fld_2_6, &fld_4_6, &fld_6_6, &fld_8_6}}};
}
