/*
 * Instantiates the single page of form T3PE and appends its maker to the caller's list.
 */
#include "TaxData_PE_Tax.h"

#include "PageMakers.h"

#include "TaxForm_PE_Tax_tab1.h"

#include "ui_TaxForm_PE_Tax_tab1.h"

template class DesignedTaxPage<Ui::TaxForm_PE_Tax_tab1>;

bool TaxData_PE_Tax::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_PE_Tax_tab1>(1, this);
    return true;
}
