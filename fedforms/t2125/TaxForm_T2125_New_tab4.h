#pragma once

#include "statements/StatementPage.h"

namespace Ui {
class TaxForm_T2125_New_tab4;
}

// The business statement's first capital cost allowance page: Area A (the shared class-row grid,
// CcaClassRowsGrid) and Area B, the equipment additions with their total for line 9925.
using TaxForm_T2125_New_tab4 = StatementPage<Ui::TaxForm_T2125_New_tab4>;
