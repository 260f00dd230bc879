/*
 * Lists the makers of the statement's pages, each tied to this statement. The order in which they
 * are appended is the order of the form, so a new page has to be inserted at its place.
 */
#include "t2125/TaxData_T2125_New.h"

#include "PageMakers.h"

#include "statements/VehicleLayouts.h"
#include "t2125/TaxForm_T2125_New_Pages.h"
#include "t2125/TaxForm_T2125_New_tab1.h"
#include "t2125/TaxForm_T2125_New_tab4.h"
#include "t2125/TaxForm_T2125_New_tab5.h"

#include "ui_TaxForm_T2125_New_T1139Page1.h"
#include "ui_TaxForm_T2125_New_T1139Page2.h"
#include "ui_TaxForm_T2125_New_tab2.h"
#include "ui_TaxForm_T2125_New_tab3.h"
#include "ui_TaxForm_T2125_New_tab4.h"
#include "ui_TaxForm_T2125_New_tab5.h"

bool TaxData_T2125_New::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_T2125_New_tab1>(1, this)
           << pageMaker<TaxForm_T2125_New_tab2>(2, this)
           << pageMaker<TaxForm_T2125_New_tab3>(3, this)
           << pageMaker<TaxForm_T2125_New_tab4>(4, this)
           << pageMaker<TaxForm_T2125_New_tab5>(5, this);
    // The vehicle pages belong between the five numbered pages and "Page 9"; moving this call
    // would put them out of order.
    appendVehiclePageMakers(makers, this);
    makers << pageMaker<TaxForm_T2125_New_T1139Page1>("Page 9", this)
           << pageMaker<TaxForm_T2125_New_T1139Page2>("Page 10", this);
    return true;
}
