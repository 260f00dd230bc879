#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_NB_Tax_tab1;
}

extern template class DesignedTaxPage<Ui::TaxForm_NB_Tax_tab1>;

// Form T3NB, the one page: line 1, Step 1 with its bracket chart and the flat rate, Step 2 (the
// donations and gifts tax credit) and Step 3 to line 27. Line 20's outer box repeats the total
// credits. Lines 14 (recovery tax) and 26 (small business investor tax credit) are typed; every
// other line is the recalculation's and shows read-only.
using TaxForm_NB_Tax_tab1 = DesignedTaxPage<Ui::TaxForm_NB_Tax_tab1>;
