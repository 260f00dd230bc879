/*
 * Binds the page and lets the applied carryover be typed only while its overwrite box is ticked.
 */
#include "sch12/TaxForm_Sch12_tab3.h"

#include "OverwriteBox.h"

#include "ui_TaxForm_Sch12_tab3.h"

void TaxForm_Sch12_tab3::AssociateFormData()
{
    DesignedTaxPage::AssociateFormData();
    editableWhileTicked(ui->fld_ws_overwrite_line71, ui->fld_CryOvrApplied);
}
