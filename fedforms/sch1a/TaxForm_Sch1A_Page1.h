#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_Sch1A_Page1;
}

// Schedule 1A, the one page: the shares, bonds and land charts of six rows each with their totals
// (lines 1511 to 1532), the total of the gains eligible for the 0% inclusion rate, and line 1513.
// Each row's gain and its two columns, every total and the 0% total are calculated and read-only;
// line 1513 is typed. The maturity dates have a calendar.
using TaxForm_Sch1A_Page1 = DesignedTaxPage<Ui::TaxForm_Sch1A_Page1>;
