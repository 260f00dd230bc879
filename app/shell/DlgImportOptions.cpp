/*
 * Copies the state of four check boxes to the flags of a parameter struct and back.
 */
#include "DlgImportOptions.h"

#include "TaxDataForm.h"
#include "ui_DlgImportOptions.h"

DlgImportOptions::DlgImportOptions(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DlgImportOptions)
{
    ui->setupUi(this);
}

DlgImportOptions::~DlgImportOptions()
{
    delete ui;
}

// Writes these four flags only; whatever else the caller has put in param stays as it is.
void DlgImportOptions::getParam(STRUCT_IMPORT_LASTYEAR_PARAM &param) const
{
    param.bKeepTaxYear = ui->chkKeepTaxYear->isChecked() ? 1 : 0;
    param.bKeepAllNotes = ui->chkKeepAllNotes->isChecked() ? 1 : 0;
    param.bKeepAllForms = ui->chkKeepAllForms->isChecked() ? 1 : 0;
    param.bCopyAllOldData = ui->chkCopyAllOldData->isChecked() ? 1 : 0;
}

void DlgImportOptions::setParam(STRUCT_IMPORT_LASTYEAR_PARAM const &param)
{
    // A flag other than 0 ticks its box, so a 2 passed in here comes back from getParam as 1.
    ui->chkKeepTaxYear->setChecked(param.bKeepTaxYear != 0);
    ui->chkKeepAllNotes->setChecked(param.bKeepAllNotes != 0);
    ui->chkKeepAllForms->setChecked(param.bKeepAllForms != 0);
    ui->chkCopyAllOldData->setChecked(param.bCopyAllOldData != 0);
}
