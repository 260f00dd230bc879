#pragma once

#include "slips/SlipPage.h"

namespace Ui {
class TaxForm_Slip_T4RIF_tab1;
}

// The page of a received T4RIF slip: its title, the two marks of a deceased person's fund and
// the boxes. Boxes 26 and 36 are not shown.
using TaxForm_Slip_T4RIF_tab1 = SlipPage<Ui::TaxForm_Slip_T4RIF_tab1>;
