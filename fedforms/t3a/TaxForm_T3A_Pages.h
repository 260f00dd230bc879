#pragma once

#include "fedforms_global.h"

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_T3A_tab1;
class TaxForm_T3A_tab2;
} // namespace Ui

// The two pages of form T3A, "Page 1" and "Page 2". Each widget is named as the field it shows;
// the subtotals carried into the loss column repeat their line display-only (fld_LossPriorYear_1
// and the like), and the lines the recalculation copies from the return or the calculation
// totals are read-only in the layouts.

// Page 1: the trust's name and account number, Section 1 (the income and loss columns, lines 1
// to 7, the non-capital loss applied to the three previous years) and Section 2 (the farming or
// fishing loss).
class FEDFORMS_EXPORT TaxForm_T3A_tab1 : public DesignedTaxPage<Ui::TaxForm_T3A_tab1>
{
public:
    using DesignedTaxPage::DesignedTaxPage;

    // The trust's name is shown, never written: the return fills it in every form. Then the base
    // binding, and the investment income and loss take typing only while their overwrite box is
    // ticked (the recalculation copies them from the return otherwise).
    void AssociateFormData() override;
};

// Page 2: Section 3 (net capital loss), Part 4 (listed personal property loss), Section 5
// (restricted farm loss), questions 66800 and 66810 and the certification.
using TaxForm_T3A_tab2 = DesignedTaxPage<Ui::TaxForm_T3A_tab2>;
