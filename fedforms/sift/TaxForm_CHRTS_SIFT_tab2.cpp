/*
 * Binds the page by name through the base, and first binds by hand the one view whose name matches
 * no field.
 */
#include "sift/TaxForm_CHRTS_SIFT_tab2.h"

#include "sift/TaxData_CHRTS_SIFT.h"

#include "ui_TaxForm_CHRTS_SIFT_tab2.h"

void TaxForm_CHRTS_SIFT_tab2::AssociateFormData()
{
    // With form data of another type the cast gives null and this view is left unbound.
    if (auto *sift = dynamic_cast<TaxData_CHRTS_SIFT *>(m_formData))
        bindFloatView(ui->fld_chart6FromLine3, &sift->fld_chart6Line1Divide);
    DesignedTaxPage::AssociateFormData();
}
