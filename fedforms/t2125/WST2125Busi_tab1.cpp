/*
 * Matches each record field to an edit by object name, so renaming either one leaves that amount
 * unbound without an error.
 */
#include "t2125/WST2125Busi_tab1.h"

#include "t2125/DataWST2125Busi.h"

#include "ui_WST2125Busi_tab1.h"

WST2125Busi_tab1::WST2125Busi_tab1(DataWST2125Busi *record, CTaxData_Form *form, QWidget *parent)
    : PpgWizardPage(record, form, parent)
    , ui(new Ui::WST2125Busi_tab1)
{
    ui->setupUi(this);
}

WST2125Busi_tab1::~WST2125Busi_tab1() = default;

void WST2125Busi_tab1::AssociateFormData()
{
    for (CField *field : m_record->m_vecFields) {
        auto *amount = dynamic_cast<CFloatField *>(field);
        auto *edit = findChild<DoubleLineEdit *>(QString::fromStdString(field->m_name));
        // Fields of other types and fields without an edit are skipped.
        if (amount && edit)
            bindFloatEdit(edit, amount);
    }
}
