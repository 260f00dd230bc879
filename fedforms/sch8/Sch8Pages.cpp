/*
 * Appends the maker of the schedule's only page to the caller's list.
 */
#include "sch8/TaxData_Sch8.h"

#include "PageMakers.h"

#include "sch8/TaxForm_Sch8_tab1.h"

#include "ui_TaxForm_Sch8_tab1.h"

bool TaxData_Sch8::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_Sch8_tab1>(1, this);
    return true;
}
