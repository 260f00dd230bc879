/*
 * Ties one box to a differently named Schedule 10 field when the form data is of that type, then
 * runs the base binding.
 */
#include "sch10/TaxForm_Sch10_tab1.h"

#include "sch10/TaxData_Sch10.h"

#include "ui_TaxForm_Sch10_tab1.h"

void TaxForm_Sch10_tab1::AssociateFormData()
{
    if (auto *sch10 = dynamic_cast<TaxData_Sch10 *>(m_formData))
        bindFloatView(ui->fld_Subtotal, &sch10->fld_Subtotal_1);
    DesignedTaxPage::AssociateFormData();
}
