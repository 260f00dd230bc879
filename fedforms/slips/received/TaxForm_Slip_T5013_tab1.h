#pragma once

#include "slips/SlipPage.h"

namespace Ui {
class TaxForm_Slip_T5013_tab1;
}

// The page of a received T5013 slip: the partnership, the percentage claimed and the slip's boxes
// as printed. Boxes 116 and 118 show their numbers only: they go on form T5013.
using TaxForm_Slip_T5013_tab1 = SlipPage<Ui::TaxForm_Slip_T5013_tab1>;
