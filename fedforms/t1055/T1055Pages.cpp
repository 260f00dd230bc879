/*
 * Appends makers for the form's three pages, numbered 1 to 3 and tied to this data object, to the
 * caller's list.
 */
#include "t1055/TaxData_T1055.h"

#include "PageMakers.h"

#include "t1055/TaxForm_T1055_Pages.h"

#include "ui_TaxForm_T1055_tab1.h"
#include "ui_TaxForm_T1055_tab2.h"
#include "ui_TaxForm_T1055_tab3.h"

bool TaxData_T1055::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_T1055_tab1>(1, this)
           << pageMaker<TaxForm_T1055_tab2>(2, this)
           << pageMaker<TaxForm_T1055_tab3>(3, this);
    return true;
}
