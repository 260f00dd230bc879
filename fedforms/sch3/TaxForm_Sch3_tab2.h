#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_Sch3_tab2;
}

// Schedule 3, page 2: the chart "Adjusted cumulative loss amount reported after 1984 and before
// the current year", one row per year from 1985 to 1991. Columns 1 and 2 are typed; columns 4 and
// 5 and the total (line 17 of page 1) are calculated and read-only.
using TaxForm_Sch3_tab2 = DesignedTaxPage<Ui::TaxForm_Sch3_tab2>;
