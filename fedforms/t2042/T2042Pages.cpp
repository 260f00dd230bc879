/*
 * Supplies the farming statement's pages: listPageMakers appends a maker for each of pages 1 to 5
 * and then has the vehicle pages added, and page 1 sets up its industry code once the base binding
 * is done.
 */
#include "t2042/TaxData_T2042New.h"

#include "PageMakers.h"

#include "statements/IndustryCodeEdit.h"
#include "statements/NaicsLink.h"
#include "statements/VehicleLayouts.h"
#include "t2042/TaxForm_T2042New_Pages.h"

#include "ui_TaxForm_T2042New_CCA01.h"
#include "ui_TaxForm_T2042New_CCA02.h"
#include "ui_TaxForm_T2042New_tab1.h"
#include "ui_TaxForm_T2042New_tab2.h"
#include "ui_TaxForm_T2042New_tab3.h"

namespace {

// The farming statement's motor-vehicle expenses go to its line 9819.
constexpr int kMotorVehicleLine = 9819;

} // namespace

void TaxForm_T2042New_tab1::AssociateFormData()
{
    StatementPage::AssociateFormData();
    naics_link::showOn(ui->URL_INDUSTRY_CODE);
    // The page is made only over a farming statement (listPageMakers below).
    storeIncompleteIndustryCode(*this, ui->fld_industrycode, static_cast<TaxData_T2042New *>(m_formData)->fld_industrycode);
}

bool TaxData_T2042New::listPageMakers(QList<UIPageMaker> &makers)
{
    // Makers are appended, so pages already in the list keep their places.
    makers << pageMaker<TaxForm_T2042New_tab1>(1, this)
           << pageMaker<TaxForm_T2042New_tab2>(2, this)
           << pageMaker<TaxForm_T2042New_tab3>(3, this)
           << pageMaker<TaxForm_T2042New_CCA01>(4, this)
           << pageMaker<TaxForm_T2042New_CCA02>(5, this);
    // The vehicle pages are shared between statements, so they are told which expense line they
    // feed.
    appendVehiclePageMakers(makers, this, kMotorVehicleLine);
    return true;
}
