#include "t183/TaxData_T183Trust.h"

#include "t183/TaxForm_T183Trust_tab1.h"

int TaxData_T183Trust::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_T183Trust_tab1(1, this, parent));
    return 1;
}
