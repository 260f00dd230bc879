#include "t3rca/TaxData_T3RCA.h"

#include "t3rca/TaxForm_T3RCA_Pages.h"

#include "ui_TaxForm_T3RCA_tab1.h"
#include "ui_TaxForm_T3RCA_tab2.h"
#include "ui_TaxForm_T3RCA_tab3.h"
#include "ui_TaxForm_T3RCA_tab4.h"
#include "ui_TaxForm_T3RCA_tab5.h"

int TaxData_T3RCA::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_T3RCA_tab1(1, this, parent));
    pages.append(new TaxForm_T3RCA_tab2(2, this, parent));
    pages.append(new TaxForm_T3RCA_tab3(3, this, parent));
    pages.append(new TaxForm_T3RCA_tab4(4, this, parent));
    pages.append(new TaxForm_T3RCA_tab5(5, this, parent));
    return 1;
}
