/*
 * Lists the three pages of Form T2038 in the order of their numbers, each as a maker tied to this
 * form data object.
 */
#include "t2038/TaxData_T2038New.h"

#include "PageMakers.h"

#include "t2038/TaxForm_T2038New_tab1.h"
#include "t2038/TaxForm_T2038New_tab2.h"
#include "t2038/TaxForm_T2038New_tab3.h"

#include "ui_TaxForm_T2038New_tab1.h"
#include "ui_TaxForm_T2038New_tab2.h"
#include "ui_TaxForm_T2038New_tab3.h"

bool TaxData_T2038New::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_T2038New_tab1>(1, this)
           << pageMaker<TaxForm_T2038New_tab2>(2, this)
           << pageMaker<TaxForm_T2038New_tab3>(3, this);
    return true;
}
