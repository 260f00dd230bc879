#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_ForeignTaxCredit_tab2;
}

// The foreign tax credit of one country, provincial page ("Provincial Foreign Tax Credit"): the
// provincial non-business foreign tax credit, line by line. The provincial calculation and the
// recalculation set every amount, so all are read-only.
using TaxForm_ForeignTaxCredit_tab2 = DesignedTaxPage<Ui::TaxForm_ForeignTaxCredit_tab2>;
