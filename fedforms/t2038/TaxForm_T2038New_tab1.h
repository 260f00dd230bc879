#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_T2038New_tab1;
}

// Form T2038, page 1: Part A, the current-year refundable credit (SR&ED, qualified property), and
// Part B, the current-year non-refundable credit (mineral and critical mineral exploration, Table 1
// of the apprenticeship credit, repayment of SR&ED assistance). The credits, the two exploration
// totals and the apprentices' total are the form's calculation and read-only.
using TaxForm_T2038New_tab1 = DesignedTaxPage<Ui::TaxForm_T2038New_tab1>;
