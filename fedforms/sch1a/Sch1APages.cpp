#include "sch1a/TaxData_Sch1A.h"

#include "sch1a/TaxForm_Sch1A_Page1.h"

#include "ui_TaxForm_Sch1A_Page1.h"

int TaxData_Sch1A::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_Sch1A_Page1(1, this, parent));
    return 1;
}
