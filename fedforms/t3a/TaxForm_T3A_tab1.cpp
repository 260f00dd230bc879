/*
 * Adds the trust's name and the investment overwrite box to page 1's base binding.
 */
#include "t3a/TaxForm_T3A_Pages.h"

#include "t3a/TaxData_T3A.h"

#include "OverwriteBox.h"

#include "ui_TaxForm_T3A_tab1.h"

void TaxForm_T3A_tab1::AssociateFormData()
{
    if (auto *t3a = dynamic_cast<TaxData_T3A *>(m_formData))
        bindStringView(ui->fld_TrustName, &t3a->fld_TrustName);
    DesignedTaxPage::AssociateFormData();
    // One box governs both edits, so they unlock together.
    editableWhileTicked(ui->fld_ws_overwrite_Invst, ui->fld_inc_Ivst);
    editableWhileTicked(ui->fld_ws_overwrite_Invst, ui->fld_loss_Ivst);
}
