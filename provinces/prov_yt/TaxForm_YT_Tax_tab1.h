#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_YT_Tax_tab1;
}

extern template class DesignedTaxPage<Ui::TaxForm_YT_Tax_tab1>;

// Form T3YT, the one page: line 1, Part A with its five-column bracket chart and the flat rate,
// Step 2 (the donations and gifts tax credit), Step 3 to line 28, the line 26 chart of the
// political contribution tax credit and the line 19 chart of the minimum tax carryover. The outer
// boxes of lines 20 and 27 repeat the total credits. The recovery tax (line 14), the political
// contributions (line 25) and lines A and B of the carryover chart are typed; every other line is
// the recalculation's and shows read-only.
using TaxForm_YT_Tax_tab1 = DesignedTaxPage<Ui::TaxForm_YT_Tax_tab1>;
