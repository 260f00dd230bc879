/*
 * Lists the return's pages as numbers 1 and 2, each made with this return as its data.
 */
#include "t3ath/TaxData_T3ATH_Ind.h"

#include "PageMakers.h"

#include "t3ath/TaxForm_T3ATH_Ind_Pages.h"

#include "ui_TaxForm_T3ATH_Ind_tab1.h"
#include "ui_TaxForm_T3ATH_Ind_tab2.h"

bool TaxData_T3ATH_Ind::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_T3ATH_Ind_tab1>(1, this)
           << pageMaker<TaxForm_T3ATH_Ind_tab2>(2, this);
    return true;
}
