/*
 * Instantiates the page template that its header declares extern, and offers the form's single
 * page.
 */
#include "TaxData_NL_Tax.h"

#include "PageMakers.h"

#include "TaxForm_NL_Tax_tab1.h"

#include "ui_TaxForm_NL_Tax_tab1.h"

template class DesignedTaxPage<Ui::TaxForm_NL_Tax_tab1>;

bool TaxData_NL_Tax::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_NL_Tax_tab1>(1, this);
    return true;
}
