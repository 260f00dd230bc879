/*
 * Adds the makers of the schedule's three pages, each bound to this schedule, after whatever the
 * list already holds; the order here is their order there.
 */
#include "sch1/TaxData_Sch1.h"

#include "PageMakers.h"

#include "sch1/TaxForm_Sch1_CalcPage.h"
#include "sch1/TaxForm_Sch1_Page1.h"
#include "sch1/TaxForm_Sch1_Page2.h"

#include "ui_TaxForm_Sch1_CalcPage.h"
#include "ui_TaxForm_Sch1_Page1.h"
#include "ui_TaxForm_Sch1_Page2.h"

bool TaxData_Sch1::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_Sch1_Page1>("Page 1", this)
           << pageMaker<TaxForm_Sch1_Page2>("Page 2", this)
           << pageMaker<TaxForm_Sch1_CalcPage>("Calculation", this);
    return true;
}
