/*
 * Supplies the Northwest Territories form's page list and compiles its page template where the
 * generated Ui class is included.
 */
#include "TaxData_NT_Tax.h"

#include "PageMakers.h"

#include "TaxForm_NT_Tax_tab1.h"

#include "ui_TaxForm_NT_Tax_tab1.h"

template class DesignedTaxPage<Ui::TaxForm_NT_Tax_tab1>;

bool TaxData_NT_Tax::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_NT_Tax_tab1>(1, this);
    return true;
}
