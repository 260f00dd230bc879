#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_T3Ret_tab3;
}

// Built in TaxForm_T3Ret_tab3.cpp.
extern template class DesignedTaxPage<Ui::TaxForm_T3Ret_tab3>;

// T3 return, page 3 ("Net Income"): Step 3 of the return, from total income through the deductions,
// the taxable benefits and the income allocated to beneficiaries to the trust's net income. The
// "_1" edits repeat a subtotal in the next column; fld_total_inc1 is a field of its own.
using TaxForm_T3Ret_tab3 = DesignedTaxPage<Ui::TaxForm_T3Ret_tab3>;
