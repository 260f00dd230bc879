#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_Sch4_tab1;
}

// Schedule 4, page 1: the investment expenses claimed in the year (lines 1 to 12), in previous
// years (line 13) and the cumulative investment expenses (line 14), with Notes 1 and 2. Lines 1
// and 6 come from the T3 return and are read-only, as are the calculated lines 11, 12 and 14;
// lines 11 and 14 are carried into the next column by display boxes (the field name with "_1").
using TaxForm_Sch4_tab1 = DesignedTaxPage<Ui::TaxForm_Sch4_tab1>;
