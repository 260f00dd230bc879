#pragma once

#include "fedforms_global.h"

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_T3RCA_tab1;
class TaxForm_T3RCA_tab2;
class TaxForm_T3RCA_tab3;
class TaxForm_T3RCA_tab4;
class TaxForm_T3RCA_tab5;
} // namespace Ui

// Each page is built in a source of its own, TaxForm_T3RCA_tab<n>.cpp.
extern template class DesignedTaxPage<Ui::TaxForm_T3RCA_tab1>;
extern template class DesignedTaxPage<Ui::TaxForm_T3RCA_tab2>;
extern template class DesignedTaxPage<Ui::TaxForm_T3RCA_tab3>;
extern template class DesignedTaxPage<Ui::TaxForm_T3RCA_tab4>;
extern template class DesignedTaxPage<Ui::TaxForm_T3RCA_tab5>;

// The five pages of the T3-RCA return, "Page 1" to "Page 5". Each widget is named as the field it
// shows; the repeats of a line in the outer column (fld_b4_606_1, fld_616_1, fld_refundableTax_1,
// fld_after644_1, fld_662_1) show it display-only.

// Page 1: the opening questions, the RCA trust, the custodian (option 1 or 2) with the mailing
// address, and Step 1, questions 1 to 5. The count of question 4 is shown and read as a whole
// number (the layout gives its box 0 decimals).
using TaxForm_T3RCA_tab1 = DesignedTaxPage<Ui::TaxForm_T3RCA_tab1>;

// Page 2: Step 1, questions 6 to 13, and Step 2, Parts 1 and 2: the contributions of the employers
// and of the members, twelve rows each, with their totals (lines 6021 and 6031).
using TaxForm_T3RCA_tab2 = DesignedTaxPage<Ui::TaxForm_T3RCA_tab2>;

// Page 3: Step 2, Part 3 (transfers from another RCA trust, line 6041), Step 3 (lines 6022 to
// 6027, the specified refundable tax, kept as entered) and Step 4, Parts 1 and 2 (lines 601 to 622).
class FEDFORMS_EXPORT TaxForm_T3RCA_tab3 : public DesignedTaxPage<Ui::TaxForm_T3RCA_tab3>
{
public:
    using DesignedTaxPage::DesignedTaxPage;

    // Lines 5 and 6 are fields the calculation alone sets and the layout shows disabled: they are
    // bound display-only; then the base binding.
    void AssociateFormData() override;
};

// Page 4: Step 4, Part 3 (lines 25 to 28) with options A, B and C (lines 29 to 32), the election
// of Step 5 (lines 33 to 38 and the custodian's statement) and the Part XI.3 tax of Step 6
// (lines 39 to 44).
using TaxForm_T3RCA_tab4 = DesignedTaxPage<Ui::TaxForm_T3RCA_tab4>;

// Page 5: the taxes on advantages and prohibited investments, the refundable tax remitted, the
// balance owing or refund with the refund code, the certification and the online filing status.
using TaxForm_T3RCA_tab5 = DesignedTaxPage<Ui::TaxForm_T3RCA_tab5>;
