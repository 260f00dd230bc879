/*
 * Instantiates the page template that its header declares extern, and offers the form's single
 * page.
 */
#include "TaxData_NB_Tax.h"

#include "PageMakers.h"

#include "TaxForm_NB_Tax_tab1.h"

#include "ui_TaxForm_NB_Tax_tab1.h"

template class DesignedTaxPage<Ui::TaxForm_NB_Tax_tab1>;

bool TaxData_NB_Tax::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_NB_Tax_tab1>(1, this);
    return true;
}
