#include "t2043/TaxData_T2043.h"

#include "t2043/TaxForm_T2043_Pages.h"

#include "ui_TaxForm_T2043_tab1.h"
#include "ui_TaxForm_T2043_tab2.h"

int TaxData_T2043::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_T2043_tab1(1, this, parent));
    pages.append(new TaxForm_T2043_tab2(2, this, parent));
    return 1;
}
