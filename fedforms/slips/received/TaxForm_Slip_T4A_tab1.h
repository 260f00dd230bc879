#pragma once

#include "slips/SlipPage.h"

namespace Ui {
class TaxForm_Slip_T4A_tab1;
}

// The page of a received T4A slip: its title, the Indian Act and spouse marks, the boxes up to
// 150 with their marks, the treatment of a box 105 scholarship and the zone of a box 124 work
// site. Box 32 is entered in box_fn_rpp; boxes 20 and 48 (claimed on statements) and the boxes
// from 152 on have no edit.
using TaxForm_Slip_T4A_tab1 = SlipPage<Ui::TaxForm_Slip_T4A_tab1>;
