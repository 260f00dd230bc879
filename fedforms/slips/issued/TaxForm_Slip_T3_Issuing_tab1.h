#pragma once

#include "slips/SlipPage.h"

namespace Ui {
class TaxForm_Slip_T3_Issuing_tab1;
}

// The page of a T3 slip the trust issues: the recipient, the percentage of the Schedule 9
// allocations the slip takes, and the nineteen boxes. Boxes 32, 39, 50 and 51 are worked out
// from boxes 23 and 49, and while the percentage is in use every box comes from Schedule 9:
// those boxes are read-only.
using TaxForm_Slip_T3_Issuing_tab1 = SlipPage<Ui::TaxForm_Slip_T3_Issuing_tab1>;
