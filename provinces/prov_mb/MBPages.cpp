/*
 * Instantiates the page template for the Manitoba form and lists it as page 1.
 */
#include "TaxData_MB_Tax.h"

#include "PageMakers.h"

#include "TaxForm_MB_Tax_tab1.h"

#include "ui_TaxForm_MB_Tax_tab1.h"

template class DesignedTaxPage<Ui::TaxForm_MB_Tax_tab1>;

bool TaxData_MB_Tax::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_MB_Tax_tab1>(1, this);
    return true;
}
