#pragma once

#include "fedforms_global.h"

#include "statements/StatementPage.h"

class TaxData_T2125_New;

namespace Ui {
class TaxForm_T2125_New_tab1;
}

// The business statement's first page: identification, Internet activities, and gross business
// or professional income (Parts 1 to 3). Gross sales (line A) and gross professional fees
// (line D) come from the statement's two income worksheets: a click or a key other than Tab on
// the line opens its worksheet in a dialog, and the return is recalculated once when it closes.
// The industry code carries the link to the NAICS lookup page; a code shorter than six digits is
// stored when the edit is left (the statement's validation reports it).
class FEDFORMS_EXPORT TaxForm_T2125_New_tab1 : public StatementPage<Ui::TaxForm_T2125_New_tab1>
{
    Q_OBJECT

public:
    static constexpr int kBusinessIncomeWorksheet = 100;
    static constexpr int kProfessionalIncomeWorksheet = 200;

    TaxForm_T2125_New_tab1(int pageNumber, TaxData_T2125_New *statement, QWidget *parent);

    void AssociateFormData() override;
    // The worksheet page over the business (100) or professional (200) income record, with the
    // dialog's title; null, the title unchanged, for any other id.
    PpgWizardPage *getWorksheetEditDlg(int id, long extra, QString &title) override;

private:
    TaxData_T2125_New *m_statement;
};
