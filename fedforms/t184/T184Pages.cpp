/*
 * Lists the makers of the form's four pages and instantiates the page template for each one's Ui
 * class.
 */
#include "t184/TaxData_T184.h"

#include "PageMakers.h"

#include "t184/TaxForm_T184_tab1.h"
#include "t184/TaxForm_T184_tab2.h"
#include "t184/TaxForm_T184_tab3.h"
#include "t184/TaxForm_T184_tab4.h"

#include "ui_TaxForm_T184_tab1.h"
#include "ui_TaxForm_T184_tab2.h"
#include "ui_TaxForm_T184_tab3.h"
#include "ui_TaxForm_T184_tab4.h"

// An explicit instantiation compiles the template's members here, so these Ui types must be
// complete: keep the ui_ headers above.
template class DesignedTaxPage<Ui::TaxForm_T184_tab1>;
template class DesignedTaxPage<Ui::TaxForm_T184_tab2>;
template class DesignedTaxPage<Ui::TaxForm_T184_tab3>;
template class DesignedTaxPage<Ui::TaxForm_T184_tab4>;

bool TaxData_T184::listPageMakers(QList<UIPageMaker> &makers)
{
    // Appended in tab order, after whatever the list already holds.
    makers << pageMaker<TaxForm_T184_tab1>(1, this)
           << pageMaker<TaxForm_T184_tab2>(2, this)
           << pageMaker<TaxForm_T184_tab3>(3, this)
           << pageMaker<TaxForm_T184_tab4>(4, this);
    return true;
}
