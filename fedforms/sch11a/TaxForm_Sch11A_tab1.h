#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_Sch11A_tab1;
}

// Schedule 11A, the donations and gifts tax credit: the donations and gifts (lines 1 to 4, 7, 8,
// 11, 12, 14 and 15 and the memo line 11129), the donations limit and the credit (line 30). The
// trust's net and taxable income (lines 6 and 21) come from the return and every other line from
// the calculation, so they are read-only.
using TaxForm_Sch11A_tab1 = DesignedTaxPage<Ui::TaxForm_Sch11A_tab1>;
