#include "t2000/TaxData_T2000.h"

#include "t2000/TaxForm_T2000_tab1.h"

#include "ui_TaxForm_T2000_tab1.h"

int TaxData_T2000::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_T2000_tab1(1, this, parent));
    return 1;
}
