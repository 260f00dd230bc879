#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_Sch1_CalcPage;
}

// Schedule 1, "Calculation": Part 3, the total capital gains from the sections, the slips, the
// reserves of Schedule 2 and the gifts, at the inclusion rate; section 8 (non-qualified
// investments of registered-plan trusts); and line 1220, the taxable capital gains or net capital
// losses.
using TaxForm_Sch1_CalcPage = DesignedTaxPage<Ui::TaxForm_Sch1_CalcPage>;
