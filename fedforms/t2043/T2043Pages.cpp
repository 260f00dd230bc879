/*
 * Appends makers for the form's two pages, each bound to this data object, to the caller's list.
 */
#include "t2043/TaxData_T2043.h"

#include "PageMakers.h"

#include "t2043/TaxForm_T2043_Pages.h"

#include "ui_TaxForm_T2043_tab1.h"
#include "ui_TaxForm_T2043_tab2.h"

bool TaxData_T2043::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_T2043_tab1>(1, this)
           << pageMaker<TaxForm_T2043_tab2>(2, this);
    return true;
}
