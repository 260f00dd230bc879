#include "sch4/TaxData_Sch4.h"

#include "sch4/TaxForm_Sch4_tab1.h"
#include "sch4/TaxForm_Sch4_tab2.h"

#include "ui_TaxForm_Sch4_tab1.h"
#include "ui_TaxForm_Sch4_tab2.h"

int TaxData_Sch4::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_Sch4_tab1(1, this, parent));
    pages.append(new TaxForm_Sch4_tab2(2, this, parent));
    return 1;
}
