/*
 * Supplies the maker for the schedule's single page, numbered 1, given this object.
 */
#include "sch11a/TaxData_Sch11A.h"

#include "PageMakers.h"

#include "sch11a/TaxForm_Sch11A_tab1.h"

#include "ui_TaxForm_Sch11A_tab1.h"

bool TaxData_Sch11A::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_Sch11A_tab1>(1, this);
    return true;
}
