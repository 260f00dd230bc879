/*
 * Offers the form's single page as a maker and instantiates the page template it needs.
 */
#include "TaxData_AB_Tax.h"

#include "PageMakers.h"

#include "TaxForm_AB_Tax_tab1.h"

#include "ui_TaxForm_AB_Tax_tab1.h"

template class DesignedTaxPage<Ui::TaxForm_AB_Tax_tab1>;

bool TaxData_AB_Tax::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_AB_Tax_tab1>(1, this);
    return true;
}
