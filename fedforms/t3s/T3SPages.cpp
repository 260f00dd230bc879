/*
 * Lists the makers of the return's two pages, numbered 1 and 2 in the order appended.
 */
#include "t3s/TaxData_T3S.h"

#include "PageMakers.h"

#include "t3s/TaxForm_T3S_Pages.h"

#include "ui_TaxForm_T3S_tab1.h"
#include "ui_TaxForm_T3S_tab2.h"

bool TaxData_T3S::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_T3S_tab1>(1, this)
           << pageMaker<TaxForm_T3S_tab2>(2, this);
    return true;
}
