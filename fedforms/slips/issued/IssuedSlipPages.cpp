/*
 * Gives each of the two issued-slip records its single page, as a maker appended to the caller's
 * list. With these definitions here, the sources that calculate and check the records include no
 * page or layout header.
 */
#include "slips/issued/TaxData_Slip_Issuing_FilingInfo.h"

#include "PageMakers.h"
#include "slips/issued/TaxData_Slip_T3_Issuing.h"
#include "slips/issued/TaxForm_Slip_Issuing_FilingInfo_tab1.h"
#include "slips/issued/TaxForm_Slip_T3_Issuing_tab1.h"

#include "ui_TaxForm_Slip_Issuing_FilingInfo_tab1.h"
#include "ui_TaxForm_Slip_T3_Issuing_tab1.h"

bool TaxData_Slip_T3_Issuing::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_Slip_T3_Issuing_tab1>(1, this);
    return true;
}

bool TaxData_Slip_Issuing_FilingInfo::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_Slip_Issuing_FilingInfo_tab1>(1, this);
    return true;
}
