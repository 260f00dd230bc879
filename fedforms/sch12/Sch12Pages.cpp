#include "sch12/TaxData_Sch12.h"

#include "sch12/TaxForm_Sch12_tab1.h"
#include "sch12/TaxForm_Sch12_tab2.h"
#include "sch12/TaxForm_Sch12_tab3.h"
#include "sch12/TaxForm_Sch12_tab5.h"

#include "ui_TaxForm_Sch12_tab1.h"
#include "ui_TaxForm_Sch12_tab2.h"
#include "ui_TaxForm_Sch12_tab3.h"
#include "ui_TaxForm_Sch12_tab5.h"

int TaxData_Sch12::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_Sch12_tab1(1, this, parent));
    pages.append(new TaxForm_Sch12_tab2(2, this, parent));
    pages.append(new TaxForm_Sch12_tab3(3, this, parent));
    pages.append(new TaxForm_Sch12_tab5("Provincial AMT", this, parent));
    return 1;
}
