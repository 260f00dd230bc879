#pragma once

#include "fedforms_global.h"

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_T2038New_tab2;
}

// Form T2038, page 2: Part C, the recapture, and Part D, the allowable claim, with its variant for a
// trust under minimum tax. Subtotals carried into the next column are repeated there, disabled.
class FEDFORMS_EXPORT TaxForm_T2038New_tab2 : public DesignedTaxPage<Ui::TaxForm_T2038New_tab2>
{
public:
    using DesignedTaxPage::DesignedTaxPage;

    // The base binding, then the claim (amount 15) takes typing only while its overwrite box is
    // ticked.
    void AssociateFormData() override;
};
