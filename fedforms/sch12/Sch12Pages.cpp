/*
 * Lists the makers of the Schedule 12 pages, three titled by number and the last by text.
 */
#include "sch12/TaxData_Sch12.h"

#include "PageMakers.h"

#include "sch12/TaxForm_Sch12_tab1.h"
#include "sch12/TaxForm_Sch12_tab2.h"
#include "sch12/TaxForm_Sch12_tab3.h"
#include "sch12/TaxForm_Sch12_tab5.h"

#include "ui_TaxForm_Sch12_tab1.h"
#include "ui_TaxForm_Sch12_tab2.h"
#include "ui_TaxForm_Sch12_tab3.h"
#include "ui_TaxForm_Sch12_tab5.h"

bool TaxData_Sch12::listPageMakers(QList<UIPageMaker> &makers)
{
    // The fourth page's class ends in tab5, so the suffix is not its position.
    makers << pageMaker<TaxForm_Sch12_tab1>(1, this)
           << pageMaker<TaxForm_Sch12_tab2>(2, this)
           << pageMaker<TaxForm_Sch12_tab3>(3, this)
           << pageMaker<TaxForm_Sch12_tab5>("Provincial AMT", this);
    return true;
}
