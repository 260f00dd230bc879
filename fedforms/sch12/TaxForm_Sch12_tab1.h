#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_Sch12_tab1;
}

// Schedule 12, page 1: Part 1 to line 25, the capital gains kept in the trust and the additions of
// sections B to F, the dividend gross-up and the trust's taxable income.
using TaxForm_Sch12_tab1 = DesignedTaxPage<Ui::TaxForm_Sch12_tab1>;
