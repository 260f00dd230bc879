/*
 * Appends the makers of the schedule's two pages to the caller's list, leaving entries already
 * there in place.
 */
#include "sch4/TaxData_Sch4.h"

#include "PageMakers.h"

#include "sch4/TaxForm_Sch4_tab1.h"
#include "sch4/TaxForm_Sch4_tab2.h"

#include "ui_TaxForm_Sch4_tab1.h"
#include "ui_TaxForm_Sch4_tab2.h"

bool TaxData_Sch4::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_Sch4_tab1>(1, this)
           << pageMaker<TaxForm_Sch4_tab2>(2, this);
    return true;
}
