#include "t1055/TaxData_T1055.h"

#include "t1055/TaxForm_T1055_Pages.h"

#include "ui_TaxForm_T1055_tab1.h"
#include "ui_TaxForm_T1055_tab2.h"
#include "ui_TaxForm_T1055_tab3.h"

int TaxData_T1055::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_T1055_tab1(1, this, parent));
    pages.append(new TaxForm_T1055_tab2(2, this, parent));
    pages.append(new TaxForm_T1055_tab3(3, this, parent));
    return 1;
}
