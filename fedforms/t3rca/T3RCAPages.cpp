/*
 * Lists the return's five tab pages for the user interface, each maker tied to this data object.
 */
#include "t3rca/TaxData_T3RCA.h"

#include "PageMakers.h"

#include "t3rca/TaxForm_T3RCA_Pages.h"

bool TaxData_T3RCA::listPageMakers(QList<UIPageMaker> &makers)
{
    // Appending keeps makers already in the list first.
    makers << pageMaker<TaxForm_T3RCA_tab1>(1, this)
           << pageMaker<TaxForm_T3RCA_tab2>(2, this)
           << pageMaker<TaxForm_T3RCA_tab3>(3, this)
           << pageMaker<TaxForm_T3RCA_tab4>(4, this)
           << pageMaker<TaxForm_T3RCA_tab5>(5, this);
    return true;
}
