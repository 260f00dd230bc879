/*
 * Binds page 2 and ties typing in the claim to its box.
 */
#include "t2038/TaxForm_T2038New_tab2.h"

#include "OverwriteBox.h"

#include "ui_TaxForm_T2038New_tab2.h"

void TaxForm_T2038New_tab2::AssociateFormData()
{
    DesignedTaxPage::AssociateFormData();
    editableWhileTicked(ui->fld_ITC_claim_overwrite, ui->fld_ITC_claim);
}
