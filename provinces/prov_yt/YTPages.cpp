/*
 * Builds the pages shown for the two Yukon forms, one for the tax form and two for Schedule 14,
 * each maker bound to its own form object.
 */
#include "TaxData_YT_Sch14.h"
#include "TaxData_YT_Tax.h"

#include "PageMakers.h"

#include "TaxForm_YT_Sch14_tab1.h"
#include "TaxForm_YT_Sch14_tab2.h"
#include "TaxForm_YT_Tax_tab1.h"

#include "ui_TaxForm_YT_Sch14_tab1.h"
#include "ui_TaxForm_YT_Sch14_tab2.h"
#include "ui_TaxForm_YT_Tax_tab1.h"

// The page headers declare these instantiations extern, so the linker needs them defined here.
template class DesignedTaxPage<Ui::TaxForm_YT_Sch14_tab1>;
template class DesignedTaxPage<Ui::TaxForm_YT_Sch14_tab2>;
template class DesignedTaxPage<Ui::TaxForm_YT_Tax_tab1>;

bool TaxData_YT_Tax::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_YT_Tax_tab1>(1, this);
    return true;
}

bool TaxData_YT_Sch14::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_YT_Sch14_tab1>(1, this)
           << pageMaker<TaxForm_YT_Sch14_tab2>(2, this);
    return true;
}
