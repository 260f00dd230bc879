/*
 * Runs the first page of Schedule 9: the allocate button fills the form's fields and redraws, and
 * the overwrite box unlocks four calculated lines.
 */
#include "sch9/TaxForm_Sch9_tab1.h"

#include "sch9/TaxData_Sch9.h"

#include "ui_TaxForm_Sch9_tab1.h"

TaxForm_Sch9_tab1::TaxForm_Sch9_tab1(int pageNumber, CTaxData_Form *form, QWidget *parent)
    : DesignedTaxPage(pageNumber, form, parent)
{
    connect(ui->btnT3Sch9_Alloc_Full_Income, &QPushButton::clicked, this,
            &TaxForm_Sch9_tab1::OnbtnT3Sch9_Alloc_Full_Income);
}

void TaxForm_Sch9_tab1::AssociateFormData()
{
    // Set before the base binding, so the box already takes no decimals when it is bound.
    ui->fld_9001->m_decimals = 0;
    DesignedTaxPage::AssociateFormData();
    // Showing the form's flag toggles the box too, so the lines follow it on every refresh.
    connect(ui->fld_overwrite_9511, &QCheckBox::toggled, this, &TaxForm_Sch9_tab1::lockOverridableLines);
}

void TaxForm_Sch9_tab1::lockOverridableLines(bool overwrite)
{
    // These are the four fields Calculate leaves alone while the flag is set; keep both lists the
    // same, or typed amounts would be replaced.
    for (DoubleLineEdit *edit : {ui->fld_9321, ui->fld_9391, ui->fld_9501, ui->fld_9511})
        edit->setReadOnly(!overwrite);
}

void TaxForm_Sch9_tab1::OnbtnT3Sch9_Alloc_Full_Income()
{
    auto *sch9 = dynamic_cast<TaxData_Sch9 *>(m_formData);
    if (!sch9)
        return;
    sch9->autoSetAllAllocation();
    // The allocation changes the form's fields, not the boxes, so the page has to be read again.
    GetDataFromDoc();
}
