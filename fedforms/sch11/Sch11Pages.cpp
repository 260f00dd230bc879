/*
 * Appends makers for the schedule's two pages, each tied to this data object, to the caller's list
 * and reports success.
 */
#include "sch11/TaxData_Sch11.h"

#include "PageMakers.h"

#include "sch11/TaxForm_Sch11_tab1.h"
#include "sch11/TaxForm_Sch11_tab2.h"

#include "ui_TaxForm_Sch11_tab1.h"
#include "ui_TaxForm_Sch11_tab2.h"

bool TaxData_Sch11::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_Sch11_tab1>(1, this)
           << pageMaker<TaxForm_Sch11_tab2>(2, this);
    return true;
}
