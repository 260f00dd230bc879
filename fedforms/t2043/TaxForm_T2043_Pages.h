#pragma once

#include "fedforms_global.h"

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_T2043_tab1;
class TaxForm_T2043_tab2;
} // namespace Ui

// The two pages of form T2043, "Page 1" and "Page 2". Each widget is named as the field it shows;
// the lines Calculate01 sets (line 67061, the credits, Part 3, the totals and Chart B's computed
// rows) are read-only in the layouts.

// Page 1: box 67062, Part 1 (line 67061, worked out from Chart A), Part 2 (the credit of each
// designated province at the payment rate), Part 3 (the allocation summed from Chart B) and
// Part 4 (the credits of businesses in several provinces, worked out on Chart C).
class FEDFORMS_EXPORT TaxForm_T2043_tab1 : public DesignedTaxPage<Ui::TaxForm_T2043_tab1>
{
public:
    using DesignedTaxPage::DesignedTaxPage;

    // The base binding, then amounts 4A to 4D take typing only while box 67062 is ticked: the
    // calculation clears them while it is clear.
    void AssociateFormData() override;
};

// Page 2: Part 5 (5A and 5B from page 1, the partnership credits and their sum 5C, repeated in
// the outer column as fld_part5_5C_1, and the total 5D that line 920 of the return takes), Chart
// A and Chart B, whose percentages show 4 decimals.
using TaxForm_T2043_tab2 = DesignedTaxPage<Ui::TaxForm_T2043_tab2>;
