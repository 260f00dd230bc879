/*
 * Supplies the single page of Form T2000, bound to this form data.
 */
#include "t2000/TaxData_T2000.h"

#include "PageMakers.h"

#include "t2000/TaxForm_T2000_tab1.h"

#include "ui_TaxForm_T2000_tab1.h"

bool TaxData_T2000::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_T2000_tab1>(1, this);
    return true;
}
