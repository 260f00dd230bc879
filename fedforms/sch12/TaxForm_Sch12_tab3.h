#pragma once

#include "fedforms_global.h"

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_Sch12_tab3;
}

// Schedule 12, page 3: Part 4 (basic federal tax for the year), Part 5 (federal tax payable under
// minimum tax and the refundable Quebec abatement), Part 6 (additional taxes for carryover) and
// Part 7 (the carryover applied this year and left for the next).
class FEDFORMS_EXPORT TaxForm_Sch12_tab3 : public DesignedTaxPage<Ui::TaxForm_Sch12_tab3>
{
public:
    using DesignedTaxPage::DesignedTaxPage;

    // The base binding, then the carryover claimed on line 98 takes typing only while its
    // overwrite box is ticked.
    void AssociateFormData() override;
};
