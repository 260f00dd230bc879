#include "sch11/TaxData_Sch11.h"

#include "sch11/TaxForm_Sch11_tab1.h"
#include "sch11/TaxForm_Sch11_tab2.h"

#include "ui_TaxForm_Sch11_tab1.h"
#include "ui_TaxForm_Sch11_tab2.h"

int TaxData_Sch11::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_Sch11_tab1(1, this, parent));
    pages.append(new TaxForm_Sch11_tab2(2, this, parent));
    return 1;
}
