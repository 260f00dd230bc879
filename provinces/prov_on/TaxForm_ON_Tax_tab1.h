#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_ON_Tax_tab1;
}

extern template class DesignedTaxPage<Ui::TaxForm_ON_Tax_tab1>;

// Form T3ON, page 1: line 1, Step 1 with its bracket chart and the flat rate, Step 2 (the
// donations and gifts tax credit) and Step 3 to line 30. Line 27's outer box repeats the total
// surtax. Only line 15, the Ontario recovery tax, is typed; every other line is the
// recalculation's and shows read-only.
using TaxForm_ON_Tax_tab1 = DesignedTaxPage<Ui::TaxForm_ON_Tax_tab1>;
