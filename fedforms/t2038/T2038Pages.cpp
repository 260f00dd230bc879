#include "t2038/TaxData_T2038New.h"

#include "t2038/TaxForm_T2038New_tab1.h"
#include "t2038/TaxForm_T2038New_tab2.h"
#include "t2038/TaxForm_T2038New_tab3.h"

#include "ui_TaxForm_T2038New_tab1.h"
#include "ui_TaxForm_T2038New_tab2.h"
#include "ui_TaxForm_T2038New_tab3.h"

int TaxData_T2038New::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_T2038New_tab1(1, this, parent));
    pages.append(new TaxForm_T2038New_tab2(2, this, parent));
    pages.append(new TaxForm_T2038New_tab3(3, this, parent));
    return 1;
}
