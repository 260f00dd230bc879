#include "ftc/TaxData_ForeignTaxCredit.h"

#include "ftc/TaxForm_ForeignTaxCredit_tab1.h"
#include "ftc/TaxForm_ForeignTaxCredit_tab2.h"

#include "ui_TaxForm_ForeignTaxCredit_tab1.h"
#include "ui_TaxForm_ForeignTaxCredit_tab2.h"

int TaxData_ForeignTaxCredit::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_ForeignTaxCredit_tab1("Federal Foreign Tax Credit", this, parent));
    pages.append(new TaxForm_ForeignTaxCredit_tab2("Provincial Foreign Tax Credit", this, parent));
    return 1;
}
