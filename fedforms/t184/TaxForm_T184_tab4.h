#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_T184_tab4;
}

extern template class DesignedTaxPage<Ui::TaxForm_T184_tab4>;

// Form T184, page 4: Section 6, the total capital gains refund (lines 1 to 6), which the return
// claims on line 89.
using TaxForm_T184_tab4 = DesignedTaxPage<Ui::TaxForm_T184_tab4>;
