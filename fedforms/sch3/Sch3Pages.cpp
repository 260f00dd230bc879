/*
 * Offers the two pages of Schedule 3, each bound to this object, so both work on the same fields.
 */
#include "sch3/TaxData_Sch3.h"

#include "PageMakers.h"

#include "sch3/TaxForm_Sch3_tab1.h"
#include "sch3/TaxForm_Sch3_tab2.h"

#include "ui_TaxForm_Sch3_tab1.h"
#include "ui_TaxForm_Sch3_tab2.h"

bool TaxData_Sch3::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_Sch3_tab1>(1, this)
           << pageMaker<TaxForm_Sch3_tab2>(2, this);
    return true;
}
