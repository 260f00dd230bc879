#include "sch3/TaxData_Sch3.h"

#include "sch3/TaxForm_Sch3_tab1.h"
#include "sch3/TaxForm_Sch3_tab2.h"

#include "ui_TaxForm_Sch3_tab1.h"
#include "ui_TaxForm_Sch3_tab2.h"

int TaxData_Sch3::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_Sch3_tab1(1, this, parent));
    pages.append(new TaxForm_Sch3_tab2(2, this, parent));
    return 1;
}
