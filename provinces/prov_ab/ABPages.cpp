#include "TaxData_AB_Tax.h"

#include "TaxForm_AB_Tax_tab1.h"

#include "ui_TaxForm_AB_Tax_tab1.h"

int TaxData_AB_Tax::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_AB_Tax_tab1(1, this, parent));
    return 1;
}
