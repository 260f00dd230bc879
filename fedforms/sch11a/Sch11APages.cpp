#include "sch11a/TaxData_Sch11A.h"

#include "sch11a/TaxForm_Sch11A_tab1.h"

#include "ui_TaxForm_Sch11A_tab1.h"

int TaxData_Sch11A::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_Sch11A_tab1(1, this, parent));
    return 1;
}
