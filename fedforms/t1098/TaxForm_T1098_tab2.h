#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_T1098_tab2;
}

// Form T1098, page 2: Part 2, the recapture of up to ten properties, all typed, and lines 1 to 3
// (line 8885); lines 1 and 3 are the form's calculation and read-only.
using TaxForm_T1098_tab2 = DesignedTaxPage<Ui::TaxForm_T1098_tab2>;
