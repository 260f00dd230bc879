#include "TaxData_NB_Tax.h"

#include "PageMakers.h"

#include "TaxForm_NB_Tax_tab1.h"

#include "ui_TaxForm_NB_Tax_tab1.h"

bool TaxData_NB_Tax::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_NB_Tax_tab1>(1, this);
    return true;
}
