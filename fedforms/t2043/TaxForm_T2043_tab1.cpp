/*
 * Binds page 1 of the form and makes box 67062 control typing in the four Part 4 amounts.
 */
#include "t2043/TaxForm_T2043_Pages.h"

#include "OverwriteBox.h"

#include "ui_TaxForm_T2043_tab1.h"

void TaxForm_T2043_tab1::AssociateFormData()
{
    DesignedTaxPage::AssociateFormData();
    for (QLineEdit *credit : {ui->fld_part4_4A, ui->fld_part4_4B, ui->fld_part4_4C, ui->fld_part4_4D})
        editableWhileTicked(ui->fld_b67062, credit);
}
