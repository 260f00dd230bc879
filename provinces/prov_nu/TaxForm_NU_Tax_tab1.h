#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_NU_Tax_tab1;
}

extern template class DesignedTaxPage<Ui::TaxForm_NU_Tax_tab1>;

// Form T3NU, the one page: line 1, Step 1 with its four-column bracket chart and the flat rate,
// Step 2 (the donations and gifts tax credit) and Step 3 to line 25. Line 20's outer box repeats
// the total credits. Line 14 (recovery tax) is typed; every other line is the recalculation's and
// shows read-only.
using TaxForm_NU_Tax_tab1 = DesignedTaxPage<Ui::TaxForm_NU_Tax_tab1>;
