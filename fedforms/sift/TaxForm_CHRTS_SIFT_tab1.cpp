/*
 * Sets the two Chart 2 rate edits to four decimals before the base binds them.
 */
#include "sift/TaxForm_CHRTS_SIFT_tab1.h"

#include "ui_TaxForm_CHRTS_SIFT_tab1.h"

void TaxForm_CHRTS_SIFT_tab1::AssociateFormData()
{
    ui->fld_rate2->m_decimals = 4;
    ui->fld_rate3->m_decimals = 4;
    DesignedTaxPage::AssociateFormData();
}
