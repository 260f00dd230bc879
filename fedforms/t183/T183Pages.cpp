/*
 * Appends one page maker, bound to this form object.
 */
#include "t183/TaxData_T183Trust.h"

#include "PageMakers.h"

#include "t183/TaxForm_T183Trust_tab1.h"

bool TaxData_T183Trust::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_T183Trust_tab1>(1, this);
    return true;
}
