#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_YT_Sch14_tab2;
}

extern template class DesignedTaxPage<Ui::TaxForm_YT_Sch14_tab2>;

// Yukon Schedule 14, page 2: the general half of Part 2, the table of the other eligible Yukon
// business assets and lines 8 to 12, the general business rebate. As on page 1, column 2 shows two
// decimals, and columns 6 and 7 and the totals are the recalculation's.
using TaxForm_YT_Sch14_tab2 = DesignedTaxPage<Ui::TaxForm_YT_Sch14_tab2>;
