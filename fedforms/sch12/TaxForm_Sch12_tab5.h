#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_Sch12_tab5;
}

// Schedule 12, "Provincial AMT": Chart 3, the additional minimum tax of each province and territory
// but Quebec; only the section of the trust's own jurisdiction holds amounts.
using TaxForm_Sch12_tab5 = DesignedTaxPage<Ui::TaxForm_Sch12_tab5>;
