#pragma once

#include "fedforms_global.h"

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_T3ATH_Ind_tab1;
class TaxForm_T3ATH_Ind_tab2;
} // namespace Ui

// The two pages of the T3ATH-IND return, "Page 1" and "Page 2". Each widget is named as the field
// it shows; the two trustee blocks share the radio group fld_iNonIndividual, whose buttons head
// them.

// Page 1: the amended and first-year questions, the athlete, the individual and the non-individual
// trustee, information about the trust and the beneficial ownership questions.
using TaxForm_T3ATH_Ind_tab1 = DesignedTaxPage<Ui::TaxForm_T3ATH_Ind_tab1>;

// Page 2: the Part XII.2 tax (lines 1 to 4; fld_270_1 repeats line 3 display-only), the payer's
// remittance number, the tax on agreements to acquire shares, the summary with the refund code,
// the certification and the online filing status.
using TaxForm_T3ATH_Ind_tab2 = DesignedTaxPage<Ui::TaxForm_T3ATH_Ind_tab2>;
