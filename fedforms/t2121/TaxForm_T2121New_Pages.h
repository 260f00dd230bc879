#pragma once

#include "fedforms_global.h"

#include "statements/StatementPage.h"

namespace Ui {
class TaxForm_T2121New_tab1;
class TaxForm_T2121New_tab2;
class TaxForm_T2121New_tab3;
class TaxForm_T2121New_CCAPage1;
class TaxForm_T2121New_CCAPage2;
} // namespace Ui

class TaxData_T2121New;

// The fishing statement's first page: identification, Internet activities, fishing income and the
// supporting amounts. The industry code carries the link to the NAICS lookup page; a code shorter
// than six digits is stored when the edit is left (the statement's validation reports it).
class FEDFORMS_EXPORT TaxForm_T2121New_tab1 : public StatementPage<Ui::TaxForm_T2121New_tab1>
{
public:
    TaxForm_T2121New_tab1(int pageNumber, TaxData_T2121New *statement, QWidget *parent);

    void AssociateFormData() override;

private:
    TaxData_T2121New *m_statement;
};

// Page 2: expenses with the boat repairs, net income (Parts 4 and 5) and the amounts deductible
// from a partner's share (Part 6).
using TaxForm_T2121New_tab2 = StatementPage<Ui::TaxForm_T2121New_tab2>;
// Page 3: business use of home, the other partners and equity.
using TaxForm_T2121New_tab3 = StatementPage<Ui::TaxForm_T2121New_tab3>;
// Page 4: Area A (the shared class-row grid, CcaClassRowsGrid) and Area B, the equipment additions
// with their total for line 9925.
using TaxForm_T2121New_CCAPage1 = StatementPage<Ui::TaxForm_T2121New_CCAPage1>;
// Page 5: Areas C, D and E (building additions, equipment and building dispositions) with their
// totals for lines 9927, 9926 and 9928, and Area F, land additions and dispositions.
using TaxForm_T2121New_CCAPage2 = StatementPage<Ui::TaxForm_T2121New_CCAPage2>;
