#include "t3m/TaxData_T3M.h"

#include "t3m/TaxForm_T3M_Pages.h"

#include "ui_TaxForm_T3M_tab1.h"
#include "ui_TaxForm_T3M_tab2.h"

int TaxData_T3M::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_T3M_tab1(1, this, parent));
    pages.append(new TaxForm_T3M_tab2(2, this, parent));
    return 1;
}
