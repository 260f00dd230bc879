/*
 * Runs the base binding, then links the basic exemption to its overwrite box.
 */
#include "sch12/TaxForm_Sch12_tab2.h"

#include "OverwriteBox.h"

#include "ui_TaxForm_Sch12_tab2.h"

void TaxForm_Sch12_tab2::AssociateFormData()
{
    DesignedTaxPage::AssociateFormData();
    editableWhileTicked(ui->fld_12260_overwrite, ui->fld_12260);
}
