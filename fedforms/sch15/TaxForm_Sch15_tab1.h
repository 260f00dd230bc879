#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_Sch15_tab1;
}

// Schedule 15, page 1: Part A (the year's report) and Part B (one reportable entity), on the main
// schedule and on each Part B instance. Nothing on it depends on the answers: the schedule's
// calculation and the recalculation's copy of Part A into the Part B instances show at the next
// refresh.
using TaxForm_Sch15_tab1 = DesignedTaxPage<Ui::TaxForm_Sch15_tab1>;
