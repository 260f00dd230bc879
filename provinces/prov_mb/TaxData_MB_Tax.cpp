/*
 * Builds the Manitoba form, fills the bracket table its instances share, and maps its fields to
 * the layouts that shared calculations expect. The three mapping methods compute nothing; they
 * only say which field plays which part.
 */
#include "TaxData_MB_Tax.h"

STRUCT_TAX_STAIRS_JURISDICTION TaxData_MB_Tax::m_taxStairs;

TaxData_MB_Tax::TaxData_MB_Tax()
    : CProvincialTaxForm(kFormId)
{
    _initTaxStairs();
}

TaxData_MB_Tax::~TaxData_MB_Tax() = default;

void TaxData_MB_Tax::_initTaxStairs()
{
    // Keeps a second form from adding the brackets again.
    if (m_taxStairs.m_levelCount > 0)
        return;
    // 2025: 10.8% up to $47,000, 12.75% to $100,000 and 17.4% above (the 2024 thresholds, kept by
    // the 2025 budget).
    m_taxStairs.addLevel(0.0, 0.108, 0.0);
    m_taxStairs.addLevel(47000.0, 0.1275, 5076.0);
    // Base tax: 5,076 + 53,000 × 12.75% = 11,833.50.
    m_taxStairs.addLevel(100000.0, 0.174, 11833.50);
}

int TaxData_MB_Tax::Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/)
{
    return 0;
}

AtlanticFormLines TaxData_MB_Tax::atlanticLines()
{
    // The fields are matched by position, so a swapped pair would compile and put amounts on the
    // wrong lines.
    return {fld_taxinc, fld_14012, fld_First200, fld_Line10, fld_AfterFirst200, fld_Line11,
            fld_14014, fld_14021, fld_14022, fld_after_14022, fld_DntnTC, fld_EglbDiv, fld_14018,
            fld_NonEglbDiv, fld_14015, fld_11130, fld_14016, fld_SubTotalCredit,
            fld_AfterSubTotalCredit, fld_14002, fld_14005, fld_14080, fld_14170};
}

std::array<CProvincialTaxForm::BracketColumn, 3> TaxData_MB_Tax::bracketColumns()
{
    return {{{&fld_2_1, &fld_4_1, &fld_6_1, &fld_8_1},
             {&fld_2_2, &fld_4_2, &fld_6_2, &fld_8_2},
             {&fld_2_3, &fld_4_3, &fld_6_3, &fld_8_3}}};
}

std::array<CProvincialTaxForm::BracketColumn, 3> TaxData_MB_Tax::politicalColumns()
{
    // The contribution chart borrows the bracket column type: amount, excess over the base, credit
    // on it, total.
    return {{{&fld_A_1, &fld_Don3_1, &fld_Don5_1, &fld_Don7_1},
             {&fld_A_2, &fld_Don3_2, &fld_Don5_2, &fld_Don7_2},
             {&fld_A_3, &fld_Don3_3, &fld_Don5_3, &fld_Don7_3}}};
}
