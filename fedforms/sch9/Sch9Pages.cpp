#include "sch9/TaxData_Sch9.h"

#include "sch9/TaxForm_Sch9_tab1.h"
#include "sch9/TaxForm_Sch9_tab2.h"

#include "ui_TaxForm_Sch9_tab1.h"
#include "ui_TaxForm_Sch9_tab2.h"

int TaxData_Sch9::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_Sch9_tab1(1, this, parent));
    pages.append(new TaxForm_Sch9_tab2(2, this, parent));
    return 1;
}
