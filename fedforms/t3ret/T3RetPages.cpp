#include "t3ret/TaxData_T3Ret.h"

#include "t3ret/TaxForm_T3Ret_tab1.h"
#include "t3ret/TaxForm_T3Ret_tab2.h"
#include "t3ret/TaxForm_T3Ret_tab3.h"
#include "t3ret/TaxForm_T3Ret_tab4.h"
#include "t3ret/TaxForm_T3Ret_tab5.h"

#include "ui_TaxForm_T3Ret_tab1.h"
#include "ui_TaxForm_T3Ret_tab2.h"
#include "ui_TaxForm_T3Ret_tab3.h"
#include "ui_TaxForm_T3Ret_tab4.h"
#include "ui_TaxForm_T3Ret_tab5.h"

int TaxData_T3Ret::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_T3Ret_tab1("Identification", this, parent));
    pages.append(new TaxForm_T3Ret_tab2("Total Income", this, parent));
    pages.append(new TaxForm_T3Ret_tab3("Net Income", this, parent));
    pages.append(new TaxForm_T3Ret_tab4("Taxable Income", this, parent));
    pages.append(new TaxForm_T3Ret_tab5("Result", this, parent));
    return 1;
}
