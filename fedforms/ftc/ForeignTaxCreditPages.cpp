/*
 * Offers the form's two pages, federal first and provincial second, both made for this same form
 * object, so the tabs work on one set of fields.
 */
#include "ftc/TaxData_ForeignTaxCredit.h"

#include "PageMakers.h"

#include "ftc/TaxForm_ForeignTaxCredit_tab1.h"
#include "ftc/TaxForm_ForeignTaxCredit_tab2.h"

#include "ui_TaxForm_ForeignTaxCredit_tab1.h"
#include "ui_TaxForm_ForeignTaxCredit_tab2.h"

bool TaxData_ForeignTaxCredit::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_ForeignTaxCredit_tab1>("Federal Foreign Tax Credit", this)
           << pageMaker<TaxForm_ForeignTaxCredit_tab2>("Provincial Foreign Tax Credit", this);
    return true;
}
