/*
 * Lists the statement's three tab pages and ties their totals to the statement's fields by name.
 */
#include "t776/TaxData_T776New.h"

#include "PageMakers.h"
#include "t776/TaxForm_T776New_tab1.h"
#include "t776/TaxForm_T776New_tab2.h"
#include "t776/TaxForm_T776New_tab3.h"

#include "ui_TaxForm_T776New_tab1.h"
#include "ui_TaxForm_T776New_tab2.h"
#include "ui_TaxForm_T776New_tab3.h"

bool TaxData_T776New::listPageMakers(QList<UIPageMaker> &makers)
{
    // The makers are appended, so entries already in the list stay.
    makers << pageMaker<TaxForm_T776New_tab1>(1, this)
           << pageMaker<TaxForm_T776New_tab2>(2, this)
           << pageMaker<TaxForm_T776New_tab3>(3, this);
    return true;
}

void TaxForm_T776New_tab1::AssociateFormData()
{
    bindFloatViewsByName(this, *m_formData, {"fld_property_rent", "fld_property_total_income"});
    DesignedTaxPage::AssociateFormData();
}

void TaxForm_T776New_tab2::AssociateFormData()
{
    bindFloatViewsByName(this, *m_formData, {"fld_expense_14", "fld_personalexp_14"});
    DesignedTaxPage::AssociateFormData();
}

void TaxForm_T776New_tab3::AssociateFormData()
{
    // The last four names are those given to the totals of m_areaB to m_areaE when they are
    // constructed; renaming one there means changing it here too.
    bindFloatViewsByName(this, *m_formData, {"fld_a_cca", "fld_9925", "fld_9927", "fld_9926", "fld_9928"});
    DesignedTaxPage::AssociateFormData();
}
