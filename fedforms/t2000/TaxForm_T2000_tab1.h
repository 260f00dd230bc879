#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_T2000_tab1;
}

// Form T2000, its one page: the filer and the plan, the twelve months of columns B to N, the totals,
// the tax of line 2411 with the balance after the payment on account, and the certification.
using TaxForm_T2000_tab1 = DesignedTaxPage<Ui::TaxForm_T2000_tab1>;
