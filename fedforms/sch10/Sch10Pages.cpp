#include "sch10/TaxData_Sch10.h"

#include "sch10/TaxForm_Sch10_tab1.h"
#include "sch10/TaxForm_Sch10_tab2.h"
#include "sch10/TaxForm_Sch10_tab3.h"

#include "ui_TaxForm_Sch10_tab1.h"
#include "ui_TaxForm_Sch10_tab2.h"
#include "ui_TaxForm_Sch10_tab3.h"

int TaxData_Sch10::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_Sch10_tab1(1, this, parent));
    pages.append(new TaxForm_Sch10_tab2(2, this, parent));
    pages.append(new TaxForm_Sch10_tab3(3, this, parent));
    return 1;
}
