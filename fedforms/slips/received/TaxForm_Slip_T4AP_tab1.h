#pragma once

#include "slips/SlipPage.h"

namespace Ui {
class TaxForm_Slip_T4AP_tab1;
}

// The page of a received T4A(P) slip: the plan that pays the benefit, the benefit boxes and the
// month counts, entered as whole months. Box 20, the sum of the benefits, is the slip's
// calculation and only shown.
class TaxForm_Slip_T4AP_tab1 : public SlipPage<Ui::TaxForm_Slip_T4AP_tab1>
{
public:
    using SlipPage::SlipPage;

    // Box 20 display-only, then the rest by name.
    void AssociateFormData() override;
};
