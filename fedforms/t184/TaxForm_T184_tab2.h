#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_T184_tab2;
}

extern template class DesignedTaxPage<Ui::TaxForm_T184_tab2>;

// Form T184, page 2: Section 3, Ontario: the refundable capital gains tax on hand (lines 1a to 5),
// the refund of basic tax (lines 6 and 7), the additional refunds of basic tax and of surtax (lines
// 8 to 17, with the amounts A to F of earlier years) and the Ontario refund (line 18). Subtotals
// carried into the next column are repeated there, disabled.
using TaxForm_T184_tab2 = DesignedTaxPage<Ui::TaxForm_T184_tab2>;
