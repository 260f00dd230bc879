#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_Sch7_tab1;
}

// Schedule 7, its one page: the pension income of lines 1 to 7 in columns A to D, the column
// totals (line 7931 for column C) and the total pension income of columns A and B.
using TaxForm_Sch7_tab1 = DesignedTaxPage<Ui::TaxForm_Sch7_tab1>;
