#include "t3s/TaxData_T3S.h"

#include "t3s/TaxForm_T3S_Pages.h"

#include "ui_TaxForm_T3S_tab1.h"
#include "ui_TaxForm_T3S_tab2.h"

int TaxData_T3S::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_T3S_tab1(1, this, parent));
    pages.append(new TaxForm_T3S_tab2(2, this, parent));
    return 1;
}
