#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_Sch1_Page2;
}

// Schedule 1, "Page 2": section 4 (bonds, debentures, promissory notes and similar properties),
// section 5 (real estate and depreciable property, with the province of each row), section 6
// (personal-use property) and section 7 (listed personal property) with the listed-personal-
// property losses of line 1080 and the net gain.
using TaxForm_Sch1_Page2 = DesignedTaxPage<Ui::TaxForm_Sch1_Page2>;
