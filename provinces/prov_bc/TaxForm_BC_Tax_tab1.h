#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_BC_Tax_tab1;
}

extern template class DesignedTaxPage<Ui::TaxForm_BC_Tax_tab1>;

// Form T3BC, the one page: line 1, Step 1 with its bracket chart and the flat rate, Step 2 (the
// donations and gifts tax credit) and Step 3 to line 32. Line 25's outer box repeats the total
// credits. Lines 19 (recovery tax) and 31 (logging tax credit) are typed; every other line is the
// recalculation's and shows read-only.
using TaxForm_BC_Tax_tab1 = DesignedTaxPage<Ui::TaxForm_BC_Tax_tab1>;
