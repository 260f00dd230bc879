/*
 * Builds the Nova Scotia form around one static bracket table, and hands its fields to the shared
 * calculation as bracket columns and as a list of lines.
 */
#include "TaxData_NS_Tax.h"

STRUCT_TAX_STAIRS_JURISDICTION TaxData_NS_Tax::m_taxStairs;

TaxData_NS_Tax::TaxData_NS_Tax()
    : CProvincialTaxForm(kFormId)
{
    _initTaxStairs();
}

TaxData_NS_Tax::~TaxData_NS_Tax() = default;

void TaxData_NS_Tax::_initTaxStairs()
{
    // Every constructor comes through here, so without this check a second form would append the
    // five levels again.
    if (m_taxStairs.m_levelCount > 0)
        return;
    // 2025 (indexed from 2025): 8.79% up to $30,507, 14.95% to $61,015, 16.67% to $95,883, 17.5%
    // to $154,650 and 21% above. Each base tax is the tax at the threshold under the lower
    // brackets, to the cent.
    m_taxStairs.addLevel(0.0, 0.0879, 0.0);
    m_taxStairs.addLevel(30507.0, 0.1495, 2681.57);
    // 2,681.5653 + 30,508 x 0.1495 = 7,242.5113; adding to the rounded 2,681.57 would give
    // 7,242.52.
    m_taxStairs.addLevel(61015.0, 0.1667, 7242.51);
    m_taxStairs.addLevel(95883.0, 0.175, 13055.01);
    m_taxStairs.addLevel(154650.0, 0.21, 23339.23);
}

int TaxData_NS_Tax::Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/)
{
    return 0;
}

std::array<CProvincialTaxForm::BracketColumn, 5> TaxData_NS_Tax::bracketColumns()
{
    return {{{&fld_2_1, &fld_4_1, &fld_6_1, &fld_8_1},
             {&fld_2_2, &fld_4_2, &fld_6_2, &fld_8_2},
             {&fld_2_3, &fld_4_3, &fld_6_3, &fld_8_3},
             {&fld_2_4, &fld_4_4, &fld_6_4, &fld_8_4},
             {&fld_2_5, &fld_4_5, &fld_6_5, &fld_8_5}}};
}

AtlanticFormLines TaxData_NS_Tax::atlanticLines()
{
    // The order is positional and the fields share one type, so a swapped pair would still
    // compile.
    return {fld_taxinc, fld_13212, fld_First200, fld_Line10, fld_AfterFirst200, fld_Line11,
            fld_13214, fld_13201, fld_13204, fld_after_13204, fld_DntnTC, fld_EglbDiv, fld_13218,
            fld_NonEglbDiv, fld_13215, fld_11130, fld_13216, fld_after_13216,
            fld_AfterSubTotalCredit, fld_13202, fld_13205, fld_13230, fld_13260};
}
