#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_T3Ret_tab2;
}

// Built in TaxForm_T3Ret_tab2.cpp.
extern template class DesignedTaxPage<Ui::TaxForm_T3Ret_tab2>;

// T3 return, page 2 ("Total Income"): the rest of Step 1 (type of trust, information about the
// return, trust information, foreign property, the twenty other required questions) and Step 2,
// the trust's total income, lines 01 to 20. Questions 15 to 17 of the other required information are the fields
// fld_q_17 to fld_q_19.
using TaxForm_T3Ret_tab2 = DesignedTaxPage<Ui::TaxForm_T3Ret_tab2>;
