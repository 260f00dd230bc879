/*
 * Offers the form's three pages by appending a maker for each, bound to its page number and this
 * data object, to the caller's list.
 */
#include "t1098/TaxData_T1098.h"

#include "PageMakers.h"

#include "t1098/TaxForm_T1098_tab1.h"
#include "t1098/TaxForm_T1098_tab2.h"
#include "t1098/TaxForm_T1098_tab3.h"

#include "ui_TaxForm_T1098_tab1.h"
#include "ui_TaxForm_T1098_tab2.h"
#include "ui_TaxForm_T1098_tab3.h"

bool TaxData_T1098::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_T1098_tab1>(1, this)
           << pageMaker<TaxForm_T1098_tab2>(2, this)
           << pageMaker<TaxForm_T1098_tab3>(3, this);
    return true;
}
