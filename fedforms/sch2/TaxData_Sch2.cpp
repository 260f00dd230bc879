/*
 * Sets up Schedule 2, offers its page and calculates its differences and totals from the six
 * amounts of columns 1 and 2.
 */
#include "sch2/TaxData_Sch2.h"

#include "PageMakers.h"

#include "sch2/TaxForm_Sch2_tab1.h"

#include "ui_TaxForm_Sch2_tab1.h"

TaxData_Sch2::TaxData_Sch2()
    : CTaxDataBase01(FORM_SCH2)
{
}

TaxData_Sch2::~TaxData_Sch2() = default;

bool TaxData_Sch2::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_Sch2_tab1>(1, this);
    return true;
}

bool TaxData_Sch2::ShouldBeImported(unsigned char /*returnTypeMask*/, ENUMTYPE_PROVINCE /*province*/)
{
    return true;
}

int TaxData_Sch2::Calculate()
{
    // Previous year less current year: 10,000 and 4,000 give 6,000, while a reserve that has grown
    // gives a negative amount.
    fld_qualifiedFarmFishing = fld_2351.m_value - fld_2352.m_value;
    fld_qualifiedBizShares = fld_2321.m_value - fld_2322.m_value;
    fld_reservesOther = fld_2341.m_value - fld_2342.m_value;
    fld_preYearTotal = fld_2351.m_value + fld_2321.m_value + fld_2341.m_value;
    fld_currYearTotal = fld_2352.m_value + fld_2322.m_value + fld_2342.m_value;
    // Reads the three differences stored above, so it must come after them.
    fld_2363 = fld_qualifiedFarmFishing.m_value + fld_qualifiedBizShares.m_value + fld_reservesOther.m_value;
    return 0;
}
