#include "sch1/TaxData_Sch1.h"

#include "sch1/TaxForm_Sch1_CalcPage.h"
#include "sch1/TaxForm_Sch1_Page1.h"
#include "sch1/TaxForm_Sch1_Page2.h"

#include "ui_TaxForm_Sch1_CalcPage.h"
#include "ui_TaxForm_Sch1_Page1.h"
#include "ui_TaxForm_Sch1_Page2.h"

int TaxData_Sch1::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_Sch1_Page1("Page 1", this, parent));
    pages.append(new TaxForm_Sch1_Page2("Page 2", this, parent));
    pages.append(new TaxForm_Sch1_CalcPage("Calculation", this, parent));
    return 1;
}
