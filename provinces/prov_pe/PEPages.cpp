#include "TaxData_PE_Tax.h"

#include "PageMakers.h"

#include "TaxForm_PE_Tax_tab1.h"

#include "ui_TaxForm_PE_Tax_tab1.h"

bool TaxData_PE_Tax::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_PE_Tax_tab1>(1, this);
    return true;
}
