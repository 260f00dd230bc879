#pragma once

#include "statements/StatementPage.h"

namespace Ui {
class TaxForm_T2125_New_tab5;
}

// The business statement's second capital cost allowance page: Areas C, D and E (building
// additions, equipment and building dispositions) with their totals for lines 9927, 9926 and
// 9928, and Area F, land additions and dispositions (lines 9923 and 9924).
using TaxForm_T2125_New_tab5 = StatementPage<Ui::TaxForm_T2125_New_tab5>;
