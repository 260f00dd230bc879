#pragma once

#include "slips/SlipPage.h"

namespace Ui {
class TaxForm_Slip_T5_tab1;
}

// The page of a received T5 slip: the payer, currency and share, then each box as on the slip
// beside the amount claimed of it. Box 13 (the sum of its four interest parts) and the claimed
// amounts are set by the slip's calculation and only shown.
class TaxForm_Slip_T5_tab1 : public SlipPage<Ui::TaxForm_Slip_T5_tab1>
{
public:
    using SlipPage::SlipPage;

    // Box 13 and the claimed amounts, which are no fields of the slip's list, display-only; then
    // the rest by name.
    void AssociateFormData() override;
};
