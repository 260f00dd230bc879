#pragma once

#include "fedforms_global.h"

#include "statements/StatementPage.h"

namespace Ui {
class TaxForm_T2042New_tab1;
class TaxForm_T2042New_tab2;
class TaxForm_T2042New_tab3;
class TaxForm_T2042New_CCA01;
class TaxForm_T2042New_CCA02;
} // namespace Ui

// Page 1 of a farming statement: identification, Internet activities, income and the supporting
// amounts. The industry code's caption is the link to the NAICS lookup page; a code shorter than six
// digits is stored when the edit is left (the statement's validation reports it).
class FEDFORMS_EXPORT TaxForm_T2042New_tab1 : public StatementPage<Ui::TaxForm_T2042New_tab1>
{
public:
    using StatementPage::StatementPage;

    void AssociateFormData() override;
};

// Page 2: expenses, net income and Part 5, the trust's net income.
using TaxForm_T2042New_tab2 = StatementPage<Ui::TaxForm_T2042New_tab2>;
// Page 3: partnership deductions, business use of home, the other partners and equity.
using TaxForm_T2042New_tab3 = StatementPage<Ui::TaxForm_T2042New_tab3>;
// Page 4: Area A (the shared class-row grid) and the Part XVII properties.
using TaxForm_T2042New_CCA01 = StatementPage<Ui::TaxForm_T2042New_CCA01>;
// Page 5: Areas B to F, the agreement with associated eligible persons or partnerships, Area H.
using TaxForm_T2042New_CCA02 = StatementPage<Ui::TaxForm_T2042New_CCA02>;
