/*
 * Gives Schedule 1A its single tab, made from one page maker.
 */
#include "sch1a/TaxData_Sch1A.h"

#include "PageMakers.h"

#include "sch1a/TaxForm_Sch1A_Page1.h"

#include "ui_TaxForm_Sch1A_Page1.h"

bool TaxData_Sch1A::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_Sch1A_Page1>(1, this);
    return true;
}
