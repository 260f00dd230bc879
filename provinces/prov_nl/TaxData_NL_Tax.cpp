#include "TaxData_NL_Tax.h"

STRUCT_TAX_STAIRS_JURISDICTION TaxData_NL_Tax::m_taxStairs;

TaxData_NL_Tax::TaxData_NL_Tax()
    : CAtlanticTaxForm(kFormId)
{
    _initTaxStairs();
}

TaxData_NL_Tax::~TaxData_NL_Tax() = default;

void TaxData_NL_Tax::_initTaxStairs()
{
    if (m_taxStairs.m_levelCount > 0)
        return;
    // 2025: 8.7% up to $44,192, 14.5% to $88,382, 15.8% to $157,792, 17.8% to $220,910, 19.8% to
    // $282,214, 20.8% to $564,429, 21.3% to $1,128,858 and 21.8% above. Each base tax is the tax at
    // its threshold summed exactly over the lower brackets and rounded once (32,454.038 gives
    // 32,454.04, where rounding bracket by bracket would give 32,454.03).
    m_taxStairs.addLevel(0.0, 0.087, 0.0);
    m_taxStairs.addLevel(44192.0, 0.145, 3844.70);
    m_taxStairs.addLevel(88382.0, 0.158, 10252.25);
    m_taxStairs.addLevel(157792.0, 0.178, 21219.03);
    m_taxStairs.addLevel(220910.0, 0.198, 32454.04);
    m_taxStairs.addLevel(282214.0, 0.208, 44592.23);
    m_taxStairs.addLevel(564429.0, 0.213, 103292.95);
    m_taxStairs.addLevel(1128858.0, 0.218, 223516.33);
}

std::array<CProvincialTaxForm::BracketColumn, 8> TaxData_NL_Tax::bracketColumns()
{
    return {{{&fld_2_1, &fld_4_1, &fld_6_1, &fld_8_1},
             {&fld_2_2, &fld_4_2, &fld_6_2, &fld_8_2},
             {&fld_2_3, &fld_4_3, &fld_6_3, &fld_8_3},
             {&fld_2_4, &fld_4_4, &fld_6_4, &fld_8_4},
             {&fld_2_5, &fld_4_5, &fld_6_5, &fld_8_5},
             {&fld_2_6, &fld_4_6, &fld_6_6, &fld_8_6},
             {&fld_2_7, &fld_4_7, &fld_6_7, &fld_8_7},
             {&fld_2_8, &fld_4_8, &fld_6_8, &fld_8_8}}};
}

AtlanticFormLines TaxData_NL_Tax::atlanticLines()
{
    return {fld_taxinc, fld_13012, fld_First200, fld_Line10, fld_AfterFirst200, fld_Line11,
            fld_13014, fld_13011, fld_13013, fld_after_13013, fld_DntnTC, fld_EglbDiv, fld_13018,
            fld_NonEglbDiv, fld_13015, fld_11130, fld_13016, fld_SubTotalCredit,
            fld_AfterSubTotalCredit, fld_13002, fld_13005, fld_13060, fld_13090};
}
