/*
 * Builds the form and fills the one bracket table that its instances share. The constructor makes
 * sure the table is filled before any calculation reads it, and bracketColumns pairs each bracket
 * with the fields that show it.
 */
#include "TaxData_BC_Tax.h"

STRUCT_TAX_STAIRS_JURISDICTION TaxData_BC_Tax::m_taxStairs;

TaxData_BC_Tax::TaxData_BC_Tax()
    : CProvincialTaxForm(kFormId)
{
    _initTaxStairs();
}

TaxData_BC_Tax::~TaxData_BC_Tax() = default;

void TaxData_BC_Tax::_initTaxStairs()
{
    // Without this check every further form would add the seven brackets again.
    if (m_taxStairs.m_levelCount > 0)
        return;
    // 2025: 5.06% up to $49,279, 7.7% to $98,560, 10.5% to $113,158, 12.29% to $137,407, 14.7% to
    // $186,306, 16.8% to $259,829 and 20.5% above. The base taxes are those of the form.
    m_taxStairs.addLevel(0.0f, 0.0506, 0.0);
    // Tax on the whole first bracket: 49,279 × 5.06% = 2,493.52.
    m_taxStairs.addLevel(49279.0f, 0.077, 2493.52);
    m_taxStairs.addLevel(98560.0f, 0.105, 6288.15);
    m_taxStairs.addLevel(113158.0f, 0.1229, 7820.94);
    m_taxStairs.addLevel(137407.0f, 0.147, 10801.15);
    m_taxStairs.addLevel(186306.0f, 0.168, 17989.3);
    m_taxStairs.addLevel(kTopThreshold, 0.205, 30341.16);
}

int TaxData_BC_Tax::Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/)
{
    return 0;
}

std::array<CProvincialTaxForm::BracketColumn, 7> TaxData_BC_Tax::bracketColumns()
{
    return {{{&fld_2_1, &fld_4_1, &fld_6_1, &fld_8_1},
             {&fld_2_2, &fld_4_2, &fld_6_2, &fld_8_2},
             {&fld_2_3, &fld_4_3, &fld_6_3, &fld_8_3},
             {&fld_2_4, &fld_4_4, &fld_6_4, &fld_8_4},
             {&fld_2_5, &fld_4_5, &fld_6_5, &fld_8_5},
             {&fld_2_6, &fld_4_6, &fld_6_6, &fld_8_6},
             {&fld_2_7, &fld_4_7, &fld_6_7, &fld_8_7}}};
}
