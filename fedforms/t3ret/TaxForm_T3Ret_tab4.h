#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_T3Ret_tab4;
}

// Built in TaxForm_T3Ret_tab4.cpp.
extern template class DesignedTaxPage<Ui::TaxForm_T3Ret_tab4>;

// T3 return, page 4 ("Taxable Income"): Step 4 of the return, from net income through the losses of
// other years and the other deductions to the trust's taxable income. fld_net_inc_1 and
// fld_totalOtherDeductions_1 are fields of their own; fld_line55_1 repeats line 55 in the outer
// column.
using TaxForm_T3Ret_tab4 = DesignedTaxPage<Ui::TaxForm_T3Ret_tab4>;
