/*
 * Supplies the form's single page and the one explicit instantiation its header's extern template
 * declaration relies on.
 */
#include "TaxData_SK_Tax.h"

#include "PageMakers.h"

#include "TaxForm_SK_Tax_tab1.h"

#include "ui_TaxForm_SK_Tax_tab1.h"

template class DesignedTaxPage<Ui::TaxForm_SK_Tax_tab1>;

bool TaxData_SK_Tax::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_SK_Tax_tab1>(1, this);
    return true;
}
