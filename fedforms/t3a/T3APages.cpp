/*
 * Lists the form's pages as numbers 1 and 2, each made with this record.
 */
#include "t3a/TaxData_T3A.h"

#include "PageMakers.h"

#include "t3a/TaxForm_T3A_Pages.h"

#include "ui_TaxForm_T3A_tab1.h"
#include "ui_TaxForm_T3A_tab2.h"

bool TaxData_T3A::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_T3A_tab1>(1, this)
           << pageMaker<TaxForm_T3A_tab2>(2, this);
    return true;
}
