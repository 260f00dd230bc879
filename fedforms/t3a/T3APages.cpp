#include "t3a/TaxData_T3A.h"

#include "t3a/TaxForm_T3A_Pages.h"

#include "ui_TaxForm_T3A_tab1.h"
#include "ui_TaxForm_T3A_tab2.h"

int TaxData_T3A::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_T3A_tab1(1, this, parent));
    pages.append(new TaxForm_T3A_tab2(2, this, parent));
    return 1;
}
