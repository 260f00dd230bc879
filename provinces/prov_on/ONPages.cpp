/*
 * Instantiates both page classes of form T3ON, which the tab headers declare extern, and appends
 * their makers to the caller's list, page 1 first.
 */
#include "TaxData_ON_Tax.h"

#include "PageMakers.h"

#include "TaxForm_ON_Tax_tab1.h"
#include "TaxForm_ON_Tax_tab2.h"

#include "ui_TaxForm_ON_Tax_tab1.h"
#include "ui_TaxForm_ON_Tax_tab2.h"

template class DesignedTaxPage<Ui::TaxForm_ON_Tax_tab1>;
template class DesignedTaxPage<Ui::TaxForm_ON_Tax_tab2>;

bool TaxData_ON_Tax::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_ON_Tax_tab1>(1, this)
           << pageMaker<TaxForm_ON_Tax_tab2>(2, this);
    return true;
}
