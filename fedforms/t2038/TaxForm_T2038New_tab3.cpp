/*
 * Binds page 3 and ties typing in the refund designation to its box.
 */
#include "t2038/TaxForm_T2038New_tab3.h"

#include "OverwriteBox.h"

#include "ui_TaxForm_T2038New_tab3.h"

void TaxForm_T2038New_tab3::AssociateFormData()
{
    DesignedTaxPage::AssociateFormData();
    editableWhileTicked(ui->fld_overwrite_refund, ui->fld_ITCRefundUsingAmount);
}
