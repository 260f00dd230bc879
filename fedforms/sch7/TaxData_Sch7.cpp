/*
 * Totals the four pension columns, files the column C total and offers the schedule's single page.
 * Calculate has to run before WriteNetfile, which sends the stored total without recomputing it.
 */
#include "sch7/TaxData_Sch7.h"

#include "PageMakers.h"

#include "NetfileLineMap.h"
#include "sch7/TaxForm_Sch7_tab1.h"

#include "ui_TaxForm_Sch7_tab1.h"

TaxData_Sch7::TaxData_Sch7()
    : CTaxDataBase01(FORM_SCH7)
{
}

TaxData_Sch7::~TaxData_Sch7() = default;

bool TaxData_Sch7::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_Sch7_tab1>(1, this);
    return true;
}

bool TaxData_Sch7::ShouldBeImported(unsigned char /*returnTypeMask*/, ENUMTYPE_PROVINCE /*province*/)
{
    return false;
}

void TaxData_Sch7::ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const & /*param*/)
{
}

int TaxData_Sch7::Calculate()
{
    fld_colA_total = fld_colA_1a.m_value + fld_colA_4a.m_value + fld_colA_5a.m_value + fld_colA_6a.m_value;
    fld_colB_total = fld_colB_1b.m_value + fld_colB_1c.m_value + fld_colB_1d.m_value + fld_colB_2a.m_value
                     + fld_colB_2b.m_value + fld_colB_3a.m_value + fld_colB_3b.m_value + fld_colB_4b.m_value
                     + fld_colB_5b.m_value + fld_colB_6b.m_value + fld_colB_7.m_value;
    fld_7931 = fld_colC_2a.m_value + fld_colC_3a.m_value;
    fld_colD_total = fld_colD_1b.m_value + fld_colD_1c.m_value;
    fld_totalPensionIncome = fld_colA_total.m_value + fld_colB_total.m_value;
    return 0;
}

void TaxData_Sch7::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (param)
        setNetfileTwoDecimalLine(param->lines, 7931, fld_7931.m_value);
}
