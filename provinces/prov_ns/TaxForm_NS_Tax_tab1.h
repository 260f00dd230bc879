#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_NS_Tax_tab1;
}

extern template class DesignedTaxPage<Ui::TaxForm_NS_Tax_tab1>;

// Form T3NS, the one page: line 1, Step 1 with its bracket chart and the flat rate, Step 2 (the
// donations and gifts tax credit) and Step 3 to line 28. The outer boxes of lines 20 and 27
// repeat their totals. Lines 14 (recovery tax) and 25 (political contributions) are typed; every
// other line is the recalculation's and shows read-only.
using TaxForm_NS_Tax_tab1 = DesignedTaxPage<Ui::TaxForm_NS_Tax_tab1>;
