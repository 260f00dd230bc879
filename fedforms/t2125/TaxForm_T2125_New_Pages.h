#pragma once

#include "statements/StatementPage.h"

namespace Ui {
class TaxForm_T2125_New_tab2;
class TaxForm_T2125_New_tab3;
class TaxForm_T2125_New_T1139Page1;
class TaxForm_T2125_New_T1139Page2;
} // namespace Ui

// Page 2: cost of goods sold, expenses and net income (Parts 4 to 6).
using TaxForm_T2125_New_tab2 = StatementPage<Ui::TaxForm_T2125_New_tab2>;
// Page 3: partnership deductions, business use of home, the other partners and equity.
using TaxForm_T2125_New_tab3 = StatementPage<Ui::TaxForm_T2125_New_tab3>;
// Pages 9 and 10: form T1139, reconciliation of business income for a fiscal period that does not
// end on December 31 (Part 2 on page 9, Parts 4 and 5 on page 10). The option of each page is the
// method it stands for, fld_ws_iPart1 0 or 1.
using TaxForm_T2125_New_T1139Page1 = StatementPage<Ui::TaxForm_T2125_New_T1139Page1>;
using TaxForm_T2125_New_T1139Page2 = StatementPage<Ui::TaxForm_T2125_New_T1139Page2>;
