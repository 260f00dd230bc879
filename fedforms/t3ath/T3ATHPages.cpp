#include "t3ath/TaxData_T3ATH_Ind.h"

#include "t3ath/TaxForm_T3ATH_Ind_Pages.h"

#include "ui_TaxForm_T3ATH_Ind_tab1.h"
#include "ui_TaxForm_T3ATH_Ind_tab2.h"

int TaxData_T3ATH_Ind::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_T3ATH_Ind_tab1(1, this, parent));
    pages.append(new TaxForm_T3ATH_Ind_tab2(2, this, parent));
    return 1;
}
