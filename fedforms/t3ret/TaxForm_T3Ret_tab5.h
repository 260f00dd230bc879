#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_T3Ret_tab5;
}

// Built in TaxForm_T3Ret_tab5.cpp.
extern template class DesignedTaxPage<Ui::TaxForm_T3Ret_tab5>;

// T3 return, page 5 ("Result"): Step 5 of the return (taxes payable, credits, the refund or balance
// owing and the refund code), the preparer and the certification, and the online filing status.
using TaxForm_T3Ret_tab5 = DesignedTaxPage<Ui::TaxForm_T3Ret_tab5>;
