#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_Sch4_tab2;
}

// Schedule 4, page 2: the investment income reported in the year (lines 15 to 25), in previous
// years (line 26), the cumulative investment income (line 27) and the cumulative net investment
// loss (line 28), with Notes 3 and 4. Lines 20, 21 and 26 are typed; every other line comes from
// another form or the schedule's calculation and is read-only. Lines 24 and 27 are carried into
// the next column by display boxes (the field name with "_1").
using TaxForm_Sch4_tab2 = DesignedTaxPage<Ui::TaxForm_Sch4_tab2>;
