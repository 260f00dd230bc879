/*
 * Unlocks one widget after the base binding and instantiates the page template that the header
 * declares extern.
 */
#include "t3ret/TaxForm_T3Ret_tab1.h"

#include "ui_TaxForm_T3Ret_tab1.h"

void TaxForm_T3Ret_tab1::AssociateFormData()
{
    DesignedTaxPage::AssociateFormData();
    ui->fld_trust_iprov->setEnabled(true);
}

template class DesignedTaxPage<Ui::TaxForm_T3Ret_tab1>;
