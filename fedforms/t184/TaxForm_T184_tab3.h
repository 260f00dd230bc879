#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_T184_tab3;
}

extern template class DesignedTaxPage<Ui::TaxForm_T184_tab3>;

// Form T184, page 3: Section 4, Manitoba (lines A, B and 1 to 11), and Section 5, Alberta (lines 1
// to 19). Line 8 of Section 4 is repeated in the outer column, disabled; line 14 of Section 5, a
// quotient, shows four decimals.
using TaxForm_T184_tab3 = DesignedTaxPage<Ui::TaxForm_T184_tab3>;
