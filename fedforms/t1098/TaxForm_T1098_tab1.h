#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_T1098_tab1;
}

// Form T1098, page 1: the identification and Part 1, the clean technology ITC of up to ten
// properties and lines 1 to 3 (line 8884). Columns I and L and lines 1 and 3 are the form's
// calculation and read-only.
using TaxForm_T1098_tab1 = DesignedTaxPage<Ui::TaxForm_T1098_tab1>;
