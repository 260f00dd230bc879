#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_T1098_tab3;
}

// Form T1098, page 3: Part 3, the attestation and election (the telephone number in the mask
// "(000)-0000000"), and Part 4, question 8800 and the labour requirements addition to tax, all
// typed.
using TaxForm_T1098_tab3 = DesignedTaxPage<Ui::TaxForm_T1098_tab3>;
