#pragma once

#include "slips/SlipPage.h"

namespace Ui {
class TaxForm_Slip_T3_tab1;
}

// The page of a received T3 slip: the payer, currency and share, then each box with the amount
// claimed of it (read-only: the slip's calculation sets it) and the box's check boxes.
using TaxForm_Slip_T3_tab1 = SlipPage<Ui::TaxForm_Slip_T3_tab1>;
