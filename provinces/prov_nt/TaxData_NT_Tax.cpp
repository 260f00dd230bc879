/*
 * Builds the Northwest Territories form around one static table of four brackets, and hands its
 * fields to the shared calculation as bracket columns and as a list of lines.
 */
#include "TaxData_NT_Tax.h"

STRUCT_TAX_STAIRS_JURISDICTION TaxData_NT_Tax::m_taxStairs;

TaxData_NT_Tax::TaxData_NT_Tax()
    : CAtlanticTaxForm(kFormId)
{
    _initTaxStairs();
}

TaxData_NT_Tax::~TaxData_NT_Tax() = default;

void TaxData_NT_Tax::_initTaxStairs()
{
    // The table outlives each form, so a later constructor must leave it alone or the levels would
    // be added twice.
    if (m_taxStairs.m_levelCount > 0)
        return;
    // 2025: 5.9% up to $51,964, 8.6% to $103,930, 12.2% to $168,967 and 14.05% above. Each base tax
    // is the tax at its threshold summed exactly over the lower brackets and rounded once (3,065.876
    // gives 3,065.88).
    m_taxStairs.addLevel(0.0, 0.059, 0.0);
    m_taxStairs.addLevel(51964.0, 0.086, 3065.88);
    // 3,065.876 + 51,966 x 0.086 = 7,534.952; starting from the rounded 3,065.88 would give
    // 7,534.96.
    m_taxStairs.addLevel(103930.0, 0.122, 7534.95);
    m_taxStairs.addLevel(168967.0, 0.1405, 15469.47);
}

std::array<CProvincialTaxForm::BracketColumn, 4> TaxData_NT_Tax::bracketColumns()
{
    return {{{&fld_2_1, &fld_4_1, &fld_6_1, &fld_8_1},
             {&fld_2_2, &fld_4_2, &fld_6_2, &fld_8_2},
             {&fld_2_3, &fld_4_3, &fld_6_3, &fld_8_3},
             {&fld_2_4, &fld_4_4, &fld_6_4, &fld_8_4}}};
}

AtlanticFormLines TaxData_NT_Tax::atlanticLines()
{
    // Matched by position, so a line added or moved here must follow the order of
    // AtlanticFormLines.
    return {fld_taxinc, fld_14712, fld_First200, fld_Line10, fld_AfterFirst200, fld_Line11,
            fld_14714, fld_14701, fld_14704, fld_after_14704, fld_DntnTC, fld_EglbDiv, fld_14718,
            fld_NonEglbDiv, fld_14715, fld_11130, fld_14716, fld_SubTotalCredit,
            fld_AfterSubTotalCredit, fld_14702, fld_14705, fld_14730, fld_14760};
}
