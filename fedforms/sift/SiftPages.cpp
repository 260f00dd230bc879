/*
 * Offers the two chart pages as makers numbered 1 and 2, added after any entries already in the
 * caller's list.
 */
#include "sift/TaxData_CHRTS_SIFT.h"

#include "PageMakers.h"

#include "sift/TaxForm_CHRTS_SIFT_tab1.h"
#include "sift/TaxForm_CHRTS_SIFT_tab2.h"

#include "ui_TaxForm_CHRTS_SIFT_tab1.h"
#include "ui_TaxForm_CHRTS_SIFT_tab2.h"

bool TaxData_CHRTS_SIFT::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_CHRTS_SIFT_tab1>(1, this)
           << pageMaker<TaxForm_CHRTS_SIFT_tab2>(2, this);
    return true;
}
