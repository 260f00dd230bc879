#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_ON_Tax_tab2;
}

extern template class DesignedTaxPage<Ui::TaxForm_ON_Tax_tab2>;

// Form T3ON, page 2: lines 30 to 34 (the additional tax for minimum tax purposes, the foreign tax
// credit and the Ontario tax), Chart 1 (the dividend tax credit) and Chart 2 (the additional tax
// for minimum tax purposes). Every line is the recalculation's and shows read-only.
using TaxForm_ON_Tax_tab2 = DesignedTaxPage<Ui::TaxForm_ON_Tax_tab2>;
