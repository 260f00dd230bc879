#include "t184/TaxData_T184.h"

#include "t184/TaxForm_T184_tab1.h"
#include "t184/TaxForm_T184_tab2.h"
#include "t184/TaxForm_T184_tab3.h"
#include "t184/TaxForm_T184_tab4.h"

#include "ui_TaxForm_T184_tab1.h"
#include "ui_TaxForm_T184_tab2.h"
#include "ui_TaxForm_T184_tab3.h"
#include "ui_TaxForm_T184_tab4.h"

int TaxData_T184::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_T184_tab1(1, this, parent));
    pages.append(new TaxForm_T184_tab2(2, this, parent));
    pages.append(new TaxForm_T184_tab3(3, this, parent));
    pages.append(new TaxForm_T184_tab4(4, this, parent));
    return 1;
}
