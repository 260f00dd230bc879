/*
 * Supplies the Nova Scotia form's page list and compiles its page template where the generated Ui
 * class is complete.
 */
#include "TaxData_NS_Tax.h"

#include "PageMakers.h"

#include "TaxForm_NS_Tax_tab1.h"

#include "ui_TaxForm_NS_Tax_tab1.h"

template class DesignedTaxPage<Ui::TaxForm_NS_Tax_tab1>;

bool TaxData_NS_Tax::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_NS_Tax_tab1>(1, this);
    return true;
}
