/*
 * Fills New Brunswick's bracket table and hands the form's fields to the shared calculation. The
 * constructor fills the table, so a form must exist before tax is worked out from it.
 */
#include "TaxData_NB_Tax.h"

STRUCT_TAX_STAIRS_JURISDICTION TaxData_NB_Tax::m_taxStairs;

TaxData_NB_Tax::TaxData_NB_Tax()
    : CProvincialTaxForm(kFormId)
{
    _initTaxStairs();
}

TaxData_NB_Tax::~TaxData_NB_Tax() = default;

void TaxData_NB_Tax::_initTaxStairs()
{
    // The table is static: without this test a second form would append the same brackets again.
    if (m_taxStairs.m_levelCount > 0)
        return;
    // 2025: 9.4% up to $51,306, 14% to $102,614, 16% to $190,060 and 19.5% above. Each base tax is
    // the tax at the threshold under the lower brackets, to the cent.
    m_taxStairs.addLevel(0.0, 0.094, 0.0);
    m_taxStairs.addLevel(51306.0, 0.14, 4822.76);
    m_taxStairs.addLevel(102614.0, 0.16, 12005.88);
    // 12,005.88 plus 16% of 87,446 (190,060 less 102,614), or 13,991.36, gives 25,997.24.
    m_taxStairs.addLevel(190060.0, 0.195, 25997.24);
}

int TaxData_NB_Tax::Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/)
{
    return 0;
}

std::array<CProvincialTaxForm::BracketColumn, 4> TaxData_NB_Tax::bracketColumns()
{
    return {{{&fld_2_1, &fld_4_1, &fld_6_1, &fld_8_1},
             {&fld_2_2, &fld_4_2, &fld_6_2, &fld_8_2},
             {&fld_2_3, &fld_4_3, &fld_6_3, &fld_8_3},
             {&fld_2_4, &fld_4_4, &fld_6_4, &fld_8_4}}};
}

AtlanticFormLines TaxData_NB_Tax::atlanticLines()
{
    // Fields are matched by position, so swapping two would still compile but misplace amounts.
    return {fld_taxinc, fld_13312, fld_First200, fld_Line10, fld_AfterFirst200, fld_Line11,
            fld_13314, fld_13301, fld_13304, fld_after_13304, fld_DntnTC, fld_EglbDiv, fld_13318,
            fld_NonEglbDiv, fld_13315, fld_11130, fld_13316, fld_SubTotalCredit,
            fld_AfterSubTotalCredit, fld_13302, fld_13305, fld_13330, fld_13340};
}
