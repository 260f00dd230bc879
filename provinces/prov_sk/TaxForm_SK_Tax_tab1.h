#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_SK_Tax_tab1;
}

extern template class DesignedTaxPage<Ui::TaxForm_SK_Tax_tab1>;

// Form T3SK, the one page: line 1, Step 1 with its bracket chart and the flat rate, Step 2 (the
// donations and gifts tax credit), Step 3 to line 30 and the line 26 chart. The outer boxes of
// lines 20 and 29 repeat the total credits. The recovery tax (line 14), the political contributions
// (line 25) and the credits of lines 27 and 28 are typed; every other line is the recalculation's
// and shows read-only.
using TaxForm_SK_Tax_tab1 = DesignedTaxPage<Ui::TaxForm_SK_Tax_tab1>;
