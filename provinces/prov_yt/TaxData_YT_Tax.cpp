/*
 * Sets up the Yukon form: the five-bracket table shared by its instances, filled by the first
 * constructor to run, and the field tables for the bracket and political contribution charts.
 */
#include "TaxData_YT_Tax.h"

STRUCT_TAX_STAIRS_JURISDICTION TaxData_YT_Tax::m_taxStairs;

TaxData_YT_Tax::TaxData_YT_Tax()
    : CProvincialTaxForm(kFormId)
{
    _initTaxStairs();
}

TaxData_YT_Tax::~TaxData_YT_Tax() = default;

void TaxData_YT_Tax::_initTaxStairs()
{
    // Later forms find the levels in place and leave them alone, which keeps the brackets from
    // being added twice.
    if (m_taxStairs.m_levelCount > 0)
        return;
    // 2025: 6.4% up to $57,375, 9% to $114,750, 10.9% to $177,882, 12.8% to $500,000 and 15%
    // above; each base tax is the one before plus the bracket below taxed at its rate.
    m_taxStairs.addLevel(0.0, 0.064, 0.0);
    m_taxStairs.addLevel(57375.0, 0.09, 3672.00);
    m_taxStairs.addLevel(114750.0, 0.109, 8835.75);
    // 8,835.75 + 63,132 × 10.9% = 15,717.138, entered as 15,717.14.
    m_taxStairs.addLevel(177882.0, 0.128, 15717.14);
    m_taxStairs.addLevel(500000.0, 0.15, 56948.24);
}

int TaxData_YT_Tax::Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/)
{
    return 0;
}

std::array<CProvincialTaxForm::BracketColumn, 5> TaxData_YT_Tax::bracketColumns()
{
    // Columns follow the order of the levels in _initTaxStairs; a new bracket needs a column here
    // too.
    return {{{&fld_2_1, &fld_4_1, &fld_6_1, &fld_8_1},
             {&fld_2_2, &fld_4_2, &fld_6_2, &fld_8_2},
             {&fld_2_3, &fld_4_3, &fld_6_3, &fld_8_3},
             {&fld_2_4, &fld_4_4, &fld_6_4, &fld_8_4},
             {&fld_2_5, &fld_4_5, &fld_6_5, &fld_8_5}}};
}

std::array<CProvincialTaxForm::BracketColumn, 3> TaxData_YT_Tax::politicalColumns()
{
    return {{{&fld_A_1, &fld_Don3_1, &fld_Don5_1, &fld_Don7_1},
             {&fld_A_2, &fld_Don3_2, &fld_Don5_2, &fld_Don7_2},
             {&fld_A_3, &fld_Don3_3, &fld_Don5_3, &fld_Don7_3}}};
}
