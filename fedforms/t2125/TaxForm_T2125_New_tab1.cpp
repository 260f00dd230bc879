/*
 * Connects the page's widgets to the statement and builds the dialogs for its two income
 * worksheets. The ids attached to the sales and fee lines decide which record a dialog gets.
 */
#include "t2125/TaxForm_T2125_New_tab1.h"

#include "statements/IndustryCodeEdit.h"
#include "statements/NaicsLink.h"
#include "t2125/TaxData_T2125_New.h"
#include "t2125/WST2125Busi_tab1.h"

#include "ui_TaxForm_T2125_New_tab1.h"

TaxForm_T2125_New_tab1::TaxForm_T2125_New_tab1(int pageNumber, TaxData_T2125_New *statement, QWidget *parent)
    : StatementPage(pageNumber, statement, parent)
    , m_statement(statement)
{
}

void TaxForm_T2125_New_tab1::AssociateFormData()
{
    StatementPage::AssociateFormData();
    // calculateIncome overwrites both lines from their worksheets' fld_ws_a, so an amount lasts
    // only if it is entered there.
    ui->fld_busi_sales->setAttID(kBusinessIncomeWorksheet);
    ui->fld_prof_fee->setAttID(kProfessionalIncomeWorksheet);
    naics_link::showOn(ui->URL_INDUSTRY_CODE);
    storeIncompleteIndustryCode(*this, ui->fld_industrycode, m_statement->fld_industrycode);
}

PpgWizardPage *TaxForm_T2125_New_tab1::getWorksheetEditDlg(int id, long, QString &title)
{
    DataWST2125Busi *record = nullptr;
    if (id == kBusinessIncomeWorksheet) {
        record = &m_statement->fld_ws_busi_sales;
        title = tr("Business Income Worksheet");
    } else if (id == kProfessionalIncomeWorksheet) {
        record = &m_statement->fld_ws_prof_fee;
        title = tr("Professional Income Worksheet");
    } else {
        return nullptr;
    }
    // The record is a member of the statement, so the statement must outlive the dialog.
    return new WST2125Busi_tab1(record, m_statement, this);
}
