#include "TaxData_BC_Tax.h"

#include "TaxForm_BC_Tax_tab1.h"

#include "ui_TaxForm_BC_Tax_tab1.h"

int TaxData_BC_Tax::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_BC_Tax_tab1(1, this, parent));
    return 1;
}
