/*
 * Lists the schedule's two pages under numbers 1 and 2, appending them to whatever the caller's
 * list already holds.
 */
#include "sch9/TaxData_Sch9.h"

#include "PageMakers.h"

#include "sch9/TaxForm_Sch9_tab1.h"
#include "sch9/TaxForm_Sch9_tab2.h"

#include "ui_TaxForm_Sch9_tab1.h"
#include "ui_TaxForm_Sch9_tab2.h"

bool TaxData_Sch9::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_Sch9_tab1>(1, this)
           << pageMaker<TaxForm_Sch9_tab2>(2, this);
    return true;
}
