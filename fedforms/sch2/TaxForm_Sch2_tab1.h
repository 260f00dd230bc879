#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_Sch2_tab1;
}

// Schedule 2, its one page: the reserves of the three rows in the previous and current year,
// their differences and the totals, line 2363 last.
using TaxForm_Sch2_tab1 = DesignedTaxPage<Ui::TaxForm_Sch2_tab1>;
