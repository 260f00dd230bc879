/*
 * Builds the tab list of Schedule 15 from the form id, so that one class serves both kinds of
 * instance.
 */
#include "sch15/TaxData_Sch15.h"

#include "PageMakers.h"

#include "sch15/TaxForm_Sch15_AmendNote.h"
#include "sch15/TaxForm_Sch15_tab1.h"

#include "ui_TaxForm_Sch15_AmendNote.h"
#include "ui_TaxForm_Sch15_tab1.h"

bool TaxData_Sch15::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_Sch15_tab1>(1, this);
    if (getFormID() == FORM_SCH15)
        makers << pageMaker<TaxForm_Sch15_AmendNote>(2, this);
    return true;
}
