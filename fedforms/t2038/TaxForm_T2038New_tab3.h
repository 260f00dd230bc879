#pragma once

#include "fedforms_global.h"

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_T2038New_tab3;
}

// Form T2038, page 3: Part E, the carryback to the three previous years and the refund, and Part F,
// the carryforward. The carrybacks, the signature date and the refund designation are typed; the
// calculation writes the years and every other amount.
class FEDFORMS_EXPORT TaxForm_T2038New_tab3 : public DesignedTaxPage<Ui::TaxForm_T2038New_tab3>
{
public:
    using DesignedTaxPage::DesignedTaxPage;

    // The base binding, then the refund designation (amount 17) takes typing only while its
    // overwrite box is ticked.
    void AssociateFormData() override;
};
