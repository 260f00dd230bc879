#include "TaxData_ON_Tax.h"

#include "TaxForm_ON_Tax_tab1.h"
#include "TaxForm_ON_Tax_tab2.h"

#include "ui_TaxForm_ON_Tax_tab1.h"
#include "ui_TaxForm_ON_Tax_tab2.h"

int TaxData_ON_Tax::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_ON_Tax_tab1(1, this, parent));
    pages.append(new TaxForm_ON_Tax_tab2(2, this, parent));
    return 1;
}
