/*
 * Supplies the Nunavut form's page list and compiles its page template where the generated Ui
 * class is complete.
 */
#include "TaxData_NU_Tax.h"

#include "PageMakers.h"

#include "TaxForm_NU_Tax_tab1.h"

#include "ui_TaxForm_NU_Tax_tab1.h"

template class DesignedTaxPage<Ui::TaxForm_NU_Tax_tab1>;

bool TaxData_NU_Tax::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_NU_Tax_tab1>(1, this);
    return true;
}
