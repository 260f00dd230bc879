#include "t184/TaxForm_T184_tab1.h"

#include "t184/TaxData_T184.h"

#include "ui_TaxForm_T184_tab1.h"

void TaxForm_T184_tab1::AssociateFormData()
{
    if (auto *t184 = dynamic_cast<TaxData_T184 *>(m_formData))
        bindFloatView(ui->fld_temp84005, &t184->fld_84005);
    DesignedTaxPage::AssociateFormData();
}
