/*
 * Holds the form's setup: the shared bracket table, filled on first construction, and the tables
 * that tell the shared provincial calculations which fields to read and write.
 */
#include "TaxData_SK_Tax.h"

STRUCT_TAX_STAIRS_JURISDICTION TaxData_SK_Tax::m_taxStairs;

TaxData_SK_Tax::TaxData_SK_Tax()
    : CProvincialTaxForm(kFormId)
{
    _initTaxStairs();
}

TaxData_SK_Tax::~TaxData_SK_Tax() = default;

void TaxData_SK_Tax::_initTaxStairs()
{
    // The table is static, so without this test each further form would append the same brackets
    // again.
    if (m_taxStairs.m_levelCount > 0)
        return;
    // 2025: 10.5% up to $53,463, 12.5% to $152,750 and 14.5% above. The base tax of the top bracket
    // is 18,024.49 as the form prints it (the exact sum is 18,024.495).
    m_taxStairs.addLevel(0.0, 0.105, 0.0);
    // 53,463 × 10.5% = 5,613.615, entered as 5,613.62.
    m_taxStairs.addLevel(53463.0, 0.125, 5613.62);
    m_taxStairs.addLevel(152750.0, 0.145, 18024.49);
}

int TaxData_SK_Tax::Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/)
{
    return 0;
}

AtlanticFormLines TaxData_SK_Tax::atlanticLines()
{
    // Fields are matched by position, so swapping two would still compile but send amounts to the
    // wrong lines.
    return {fld_taxinc, fld_14212, fld_First200, fld_Line10, fld_AfterFirst200, fld_Line11,
            fld_14214, fld_14201, fld_14206, fld_after_14206, fld_DntnTC, fld_EglbDiv, fld_14218,
            fld_NonEglbDiv, fld_14215, fld_11130, fld_14216, fld_SubTotalCredit,
            fld_AfterSubTotalCredit, fld_14202, fld_14205, fld_14290, fld_14330};
}

std::array<CProvincialTaxForm::BracketColumn, 3> TaxData_SK_Tax::bracketColumns()
{
    // The pointers refer to this form's own fields and must not outlive it.
    return {{{&fld_2_1, &fld_4_1, &fld_6_1, &fld_8_1},
             {&fld_2_2, &fld_4_2, &fld_6_2, &fld_8_2},
             {&fld_2_3, &fld_4_3, &fld_6_3, &fld_8_3}}};
}

std::array<CProvincialTaxForm::BracketColumn, 3> TaxData_SK_Tax::politicalColumns()
{
    return {{{&fld_A_1, &fld_Don3_1, &fld_Don5_1, &fld_Don7_1},
             {&fld_A_2, &fld_Don3_2, &fld_Don5_2, &fld_Don7_2},
             {&fld_A_3, &fld_Don3_3, &fld_Don5_3, &fld_Don7_3}}};
}
