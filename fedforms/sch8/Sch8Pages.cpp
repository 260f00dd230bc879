#include "sch8/TaxData_Sch8.h"

#include "sch8/TaxForm_Sch8_tab1.h"

#include "ui_TaxForm_Sch8_tab1.h"

int TaxData_Sch8::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_Sch8_tab1(1, this, parent));
    return 1;
}
