#include "TaxData_PE_Tax.h"

STRUCT_TAX_STAIRS_JURISDICTION TaxData_PE_Tax::m_taxStairs;

TaxData_PE_Tax::TaxData_PE_Tax()
    : CAtlanticTaxForm(kFormId)
{
    _initTaxStairs();
}

TaxData_PE_Tax::~TaxData_PE_Tax() = default;

void TaxData_PE_Tax::_initTaxStairs()
{
    if (m_taxStairs.m_levelCount > 0)
        return;
    // 2025 (from the 2024 budget): 9.5% up to $33,328, 13.47% to $64,656, 16.6% to $105,000,
    // 17.62% to $140,000 and 19% above. Each base tax is the tax at its threshold summed exactly
    // over the lower brackets and rounded once (14,083.1456 gives 14,083.15, where rounding
    // bracket by bracket would give 14,083.14).
    m_taxStairs.addLevel(0.0, 0.095, 0.0);
    m_taxStairs.addLevel(33328.0, 0.1347, 3166.16);
    m_taxStairs.addLevel(64656.0, 0.166, 7386.04);
    m_taxStairs.addLevel(105000.0, 0.1762, 14083.15);
    m_taxStairs.addLevel(140000.0, 0.19, 20250.15);
}

std::array<CProvincialTaxForm::BracketColumn, 5> TaxData_PE_Tax::bracketColumns()
{
    return {{{&fld_2_1, &fld_4_1, &fld_6_1, &fld_8_1},
             {&fld_2_2, &fld_4_2, &fld_6_2, &fld_8_2},
             {&fld_2_3, &fld_4_3, &fld_6_3, &fld_8_3},
             {&fld_2_4, &fld_4_4, &fld_6_4, &fld_8_4},
             {&fld_2_5, &fld_4_5, &fld_6_5, &fld_8_5}}};
}

AtlanticFormLines TaxData_PE_Tax::atlanticLines()
{
    return {fld_taxinc, fld_13112, fld_First200, fld_Line10, fld_AfterFirst200, fld_Line11,
            fld_13114, fld_13101, fld_13104, fld_after_13104, fld_DntnTC, fld_EglbDiv, fld_13118,
            fld_NonEglbDiv, fld_13115, fld_11130, fld_13116, fld_SubTotalCredit,
            fld_AfterSubTotalCredit, fld_13102, fld_13105, fld_13130, fld_13160};
}
