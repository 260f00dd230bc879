#include "t2042/TaxData_T2042New.h"

#include "statements/IndustryCodeEdit.h"
#include "statements/NaicsLink.h"
#include "statements/VehicleLayouts.h"
#include "statements/VehiclePages.h"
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
    // The page is made only over a farming statement (getUIPages below).
    storeIncompleteIndustryCode(*this, ui->fld_industrycode, static_cast<TaxData_T2042New *>(m_formData)->fld_industrycode);
}

int TaxData_T2042New::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_T2042New_tab1(1, this, parent));
    pages.append(new TaxForm_T2042New_tab2(2, this, parent));
    pages.append(new TaxForm_T2042New_tab3(3, this, parent));
    pages.append(new TaxForm_T2042New_CCA01(4, this, parent));
    pages.append(new TaxForm_T2042New_CCA02(5, this, parent));
    pages.append(new TaxForm_T2125_New_Vehicle01("Vehicle 1", this, parent));
    pages.append(new TaxForm_T2125_New_Vehicle02("Vehicle 2", this, parent));
    pages.append(new TaxForm_T2125_New_Vehicle03("Vehicle 3", this, parent));
    for (int i = pages.size() - VehicleCharts::kVehicles; i < pages.size(); ++i)
        nameMotorVehicleLine(pages[i], kMotorVehicleLine);
    return 1;
}
