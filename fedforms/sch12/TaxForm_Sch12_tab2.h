#pragma once

#include "fedforms_global.h"

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_Sch12_tab2;
}

// Schedule 12, page 2: the end of Part 1 (losses of other years, non-deductible property expenses,
// the basic exemption and the net adjusted taxable income), Part 2 (the special foreign tax credit)
// and Part 3 (whether the minimum amount exceeds the regular federal tax).
class FEDFORMS_EXPORT TaxForm_Sch12_tab2 : public DesignedTaxPage<Ui::TaxForm_Sch12_tab2>
{
public:
    using DesignedTaxPage::DesignedTaxPage;

    // The base binding, then the basic exemption of line 40 takes typing only while its overwrite
    // box is ticked.
    void AssociateFormData() override;
};
