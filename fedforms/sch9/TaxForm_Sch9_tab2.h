#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_Sch9_tab2;
}

// Schedule 9, page 2: Part C, the box 30 amounts of Period 2 designated to beneficiaries
// (dispositions of qualified farm and fishing property, lines 29301 to 29303, and of qualified
// small business corporation shares, lines 49301 to 49303), all typed.
using TaxForm_Sch9_tab2 = DesignedTaxPage<Ui::TaxForm_Sch9_tab2>;
