/*
 * Builds the Nunavut form around one static table of four brackets, and hands its fields to the
 * shared calculation as bracket columns and as a list of lines.
 */
#include "TaxData_NU_Tax.h"

STRUCT_TAX_STAIRS_JURISDICTION TaxData_NU_Tax::m_taxStairs;

TaxData_NU_Tax::TaxData_NU_Tax()
    : CAtlanticTaxForm(kFormId)
{
    _initTaxStairs();
}

TaxData_NU_Tax::~TaxData_NU_Tax() = default;

void TaxData_NU_Tax::_initTaxStairs()
{
    // Only the first form made fills the table; later ones find levels in it and return.
    if (m_taxStairs.m_levelCount > 0)
        return;
    // 2025: 4% up to $54,707, 7% to $109,413, 9% to $177,881 and 11.5% above. Each base tax is the
    // tax at its threshold summed exactly over the lower brackets and rounded once.
    m_taxStairs.addLevel(0.0, 0.04, 0.0);
    m_taxStairs.addLevel(54707.0, 0.07, 2188.28);
    // 2,188.28 + 54,706 x 0.07 = 6,017.70, so a change to a lower threshold or rate alters every
    // base tax above it.
    m_taxStairs.addLevel(109413.0, 0.09, 6017.70);
    m_taxStairs.addLevel(177881.0, 0.115, 12179.82);
}

std::array<CProvincialTaxForm::BracketColumn, 4> TaxData_NU_Tax::bracketColumns()
{
    return {{{&fld_2_1, &fld_4_1, &fld_6_1, &fld_8_1},
             {&fld_2_2, &fld_4_2, &fld_6_2, &fld_8_2},
             {&fld_2_3, &fld_4_3, &fld_6_3, &fld_8_3},
             {&fld_2_4, &fld_4_4, &fld_6_4, &fld_8_4}}};
}

AtlanticFormLines TaxData_NU_Tax::atlanticLines()
{
    // Matched by position, so each field must stay in the slot AtlanticFormLines gives its line.
    return {fld_taxinc, fld_13712, fld_First200, fld_Line10, fld_AfterFirst200, fld_Line11,
            fld_13714, fld_13701, fld_13704, fld_after_13704, fld_DntnTC, fld_EglbDiv, fld_13718,
            fld_NonEglbDiv, fld_13715, fld_11130, fld_13716, fld_SubTotalCredit,
            fld_AfterSubTotalCredit, fld_13702, fld_13705, fld_13730, fld_13760};
}
