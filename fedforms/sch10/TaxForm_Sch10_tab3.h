#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_Sch10_tab3;
}

// Schedule 10, page 3: Part C, the Part II.2 tax on repurchases of equity (lines 48 to 53, with
// the amounts A to D). Lines 49 to 53 are calculated and read-only; lines 49 and 51 are carried to
// the right-hand column by display boxes.
using TaxForm_Sch10_tab3 = DesignedTaxPage<Ui::TaxForm_Sch10_tab3>;
