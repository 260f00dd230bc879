#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_Sch11_tab2;
}

// Schedule 11, page 2: Step 2 from line 24, the federal credits (lines 25 to 32), federal tax
// payable (line 35) and the refundable Quebec abatement (line 36). Line 32 is repeated in the right
// column. The political contributions (line 26), the credits of lines 28 to 31 and the T1172 tax
// (line 34) take typing; every other line is set by the recalculation.
using TaxForm_Sch11_tab2 = DesignedTaxPage<Ui::TaxForm_Sch11_tab2>;
