#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_MB_Tax_tab1;
}

extern template class DesignedTaxPage<Ui::TaxForm_MB_Tax_tab1>;

// Form T3MB, the one page: line 1, Step 1 with its bracket chart and the flat rate, Step 2 (the
// donations and gifts tax credit), Step 3 to line 28 and the line 25 chart. The outer boxes of
// lines 20 and 27 repeat their totals. The recovery tax (line 14) and the political contributions
// (line 24) are typed; every other line is the recalculation's and shows read-only.
using TaxForm_MB_Tax_tab1 = DesignedTaxPage<Ui::TaxForm_MB_Tax_tab1>;
