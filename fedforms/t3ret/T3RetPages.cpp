/*
 * Supplies the five pages of the T3 return, each bound to this form object; they are appended to
 * the caller's list in the order written, from Identification to Result.
 */
#include "t3ret/TaxData_T3Ret.h"

#include "PageMakers.h"

#include "t3ret/TaxForm_T3Ret_tab1.h"
#include "t3ret/TaxForm_T3Ret_tab2.h"
#include "t3ret/TaxForm_T3Ret_tab3.h"
#include "t3ret/TaxForm_T3Ret_tab4.h"
#include "t3ret/TaxForm_T3Ret_tab5.h"

bool TaxData_T3Ret::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_T3Ret_tab1>("Identification", this)
           << pageMaker<TaxForm_T3Ret_tab2>("Total Income", this)
           << pageMaker<TaxForm_T3Ret_tab3>("Net Income", this)
           << pageMaker<TaxForm_T3Ret_tab4>("Taxable Income", this)
           << pageMaker<TaxForm_T3Ret_tab5>("Result", this);
    return true;
}
