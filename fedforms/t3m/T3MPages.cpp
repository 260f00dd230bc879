/*
 * Appends makers for the return's two pages, in tab order, each handed this return object.
 */
#include "t3m/TaxData_T3M.h"

#include "PageMakers.h"

#include "t3m/TaxForm_T3M_Pages.h"

#include "ui_TaxForm_T3M_tab1.h"
#include "ui_TaxForm_T3M_tab2.h"

bool TaxData_T3M::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_T3M_tab1>(1, this)
           << pageMaker<TaxForm_T3M_tab2>(2, this);
    return true;
}
