#include "sch10/TaxForm_Sch10_tab2.h"

#include "sch10/TaxData_Sch10.h"

#include "ui_TaxForm_Sch10_tab2.h"

namespace {

// The pro rata ratio of line 37 (line 35 divided by line 36).
constexpr int kRatioDecimals = 4;

} // namespace

void TaxForm_Sch10_tab2::AssociateFormData()
{
    ui->fld_ProDataRatio->m_decimals = kRatioDecimals;
    ui->fld_ProDataRatio_1->m_decimals = kRatioDecimals;
    DesignedTaxPage::AssociateFormData();
}

void TaxForm_Sch10_tab2::GetDataFromDoc()
{
    DesignedTaxPage::GetDataFromDoc();
    // A display box: it is never written back, so the doubled amount stays on the page.
    if (auto *sch10 = dynamic_cast<TaxData_Sch10 *>(m_formData))
        ui->fld_TCCDesignated_1->setDouble(2.0 * sch10->fld_TCCDesignated.m_value);
}
