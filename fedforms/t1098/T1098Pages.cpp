#include "t1098/TaxData_T1098.h"

#include "t1098/TaxForm_T1098_tab1.h"
#include "t1098/TaxForm_T1098_tab2.h"
#include "t1098/TaxForm_T1098_tab3.h"

#include "ui_TaxForm_T1098_tab1.h"
#include "ui_TaxForm_T1098_tab2.h"
#include "ui_TaxForm_T1098_tab3.h"

int TaxData_T1098::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_T1098_tab1(1, this, parent));
    pages.append(new TaxForm_T1098_tab2(2, this, parent));
    pages.append(new TaxForm_T1098_tab3(3, this, parent));
    return 1;
}
