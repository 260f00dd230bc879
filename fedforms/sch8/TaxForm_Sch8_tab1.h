#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_Sch8_tab1;
}

// Schedule 8, the one page: Part A, investment income and carrying charges (lines 1 to 17), and
// Part B, the gross-up of dividends retained or not designated by the trust (lines 18 to 32).
// Lines 1, 2, 5, 7 and 11 show their amount from the slips and the other amount above their sum,
// which a display box (the line's field name with "_1") repeats in the right-hand column; lines
// 24 and 31 are carried over the same way. Every line the schedule's calculation or the
// recalculation of the return sets is read-only.
using TaxForm_Sch8_tab1 = DesignedTaxPage<Ui::TaxForm_Sch8_tab1>;
