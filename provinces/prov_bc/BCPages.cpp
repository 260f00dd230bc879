/*
 * Instantiates the page template for the British Columbia form and lists it as page 1.
 */
#include "TaxData_BC_Tax.h"

#include "PageMakers.h"

#include "TaxForm_BC_Tax_tab1.h"

#include "ui_TaxForm_BC_Tax_tab1.h"

template class DesignedTaxPage<Ui::TaxForm_BC_Tax_tab1>;

bool TaxData_BC_Tax::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_BC_Tax_tab1>(1, this);
    return true;
}
