#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_Sch11_tab1;
}

// Schedule 11, page 1: Step 1, the tax on taxable income (the bracket chart of graduated rate
// estates and qualified disability trusts, and the flat rate of every other trust), and Step 2 up to
// line 23 (federal tax, the T1098 additions, the dividend tax credits, the donations credit, the
// minimum tax carryover, basic federal tax and the surtax on income not subject to provincial tax).
// Lines 16 and 18 are repeated in the next column. Only lines 11, 12A, 12B and the part of line 21
// not subject to provincial tax take typing; every other line is set by the recalculation.
using TaxForm_Sch11_tab1 = DesignedTaxPage<Ui::TaxForm_Sch11_tab1>;
