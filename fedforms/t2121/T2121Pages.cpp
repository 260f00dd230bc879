/*
 * Lists the statement's pages and completes the binding of the first one. The five pages of the
 * form come first, under fixed numbers, and the vehicle pages are appended after them.
 */
#include "t2121/TaxData_T2121New.h"

#include "PageMakers.h"

#include "statements/IndustryCodeEdit.h"
#include "statements/NaicsLink.h"
#include "statements/VehicleLayouts.h"
#include "t2121/TaxForm_T2121New_Pages.h"

#include "ui_TaxForm_T2121New_CCAPage1.h"
#include "ui_TaxForm_T2121New_CCAPage2.h"
#include "ui_TaxForm_T2121New_tab1.h"
#include "ui_TaxForm_T2121New_tab2.h"
#include "ui_TaxForm_T2121New_tab3.h"

// Keeps the statement under its own type as well, because AssociateFormData needs its industry
// code field.
TaxForm_T2121New_tab1::TaxForm_T2121New_tab1(int pageNumber, TaxData_T2121New *statement, QWidget *parent)
    : StatementPage(pageNumber, statement, parent)
    , m_statement(statement)
{
}

void TaxForm_T2121New_tab1::AssociateFormData()
{
    StatementPage::AssociateFormData();
    naics_link::showOn(ui->URL_INDUSTRY_CODE);
    // Takes both the edit box and the stored field, so it relies on the pointer set in the
    // constructor.
    storeIncompleteIndustryCode(*this, ui->fld_industrycode, m_statement->fld_industrycode);
}

bool TaxData_T2121New::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_T2121New_tab1>(1, this)
           << pageMaker<TaxForm_T2121New_tab2>(2, this)
           << pageMaker<TaxForm_T2121New_tab3>(3, this)
           << pageMaker<TaxForm_T2121New_CCAPage1>(4, this)
           << pageMaker<TaxForm_T2121New_CCAPage2>(5, this);
    appendVehiclePageMakers(makers, this);
    return true;
}
