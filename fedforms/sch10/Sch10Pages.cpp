/*
 * Appends one maker per part of the schedule to the caller's list, in page order; entries already
 * in the list stay.
 */
#include "sch10/TaxData_Sch10.h"

#include "PageMakers.h"

#include "sch10/TaxForm_Sch10_tab1.h"
#include "sch10/TaxForm_Sch10_tab2.h"
#include "sch10/TaxForm_Sch10_tab3.h"

#include "ui_TaxForm_Sch10_tab1.h"
#include "ui_TaxForm_Sch10_tab2.h"
#include "ui_TaxForm_Sch10_tab3.h"

bool TaxData_Sch10::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_Sch10_tab1>(1, this)
           << pageMaker<TaxForm_Sch10_tab2>(2, this)
           << pageMaker<TaxForm_Sch10_tab3>(3, this);
    return true;
}
