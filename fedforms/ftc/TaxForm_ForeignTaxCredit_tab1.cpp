#include "ftc/TaxForm_ForeignTaxCredit_tab1.h"

#include "ui_TaxForm_ForeignTaxCredit_tab1.h"

void TaxForm_ForeignTaxCredit_tab1::AssociateFormData()
{
    DesignedTaxPage::AssociateFormData();
    // Showing the form's flag toggles the box too, so the lines follow it on every refresh.
    connect(ui->fld_ws_overwrite, &QCheckBox::toggled, this, &TaxForm_ForeignTaxCredit_tab1::lockSlipLines);
}

void TaxForm_ForeignTaxCredit_tab1::lockSlipLines(bool overwrite)
{
    for (DoubleLineEdit *edit : {ui->fld_22091, ui->fld_22092, ui->fld_22093, ui->fld_22094})
        edit->setReadOnly(!overwrite);
}
