#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_Sch3_tab1;
}

// Schedule 3, page 1: Part 1, the trust's annual gains limit (lines 1 to 12), Part 2, its
// cumulative gains limit (lines 13 to 23), and Part 3, its eligible taxable capital gains (lines
// 24 to 30). Lines 13, 16, 21, 26 and 27 are typed; the lines the recalculation fills from other
// forms and the lines the schedule calculates are read-only. Lines 11, 15, 22, 28 and 29 are
// carried into the next column by display boxes (the line's field name with "_1"), and line 17
// shows the total of page 2's chart the same way (fld_totalAdjLossAfter1984_1).
using TaxForm_Sch3_tab1 = DesignedTaxPage<Ui::TaxForm_Sch3_tab1>;
