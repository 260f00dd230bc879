#pragma once

#include "fedforms_global.h"

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_CHRTS_SIFT_tab2;
}

// The SIFT trust tax charts, page 2: Charts 6 to 8 (the refundable Quebec abatement, the net
// corporate income tax rate and the provincial or territorial SIFT tax rate), worksheets the user
// fills in and no calculation reads. Line 5 of Chart 6 repeats line 3.
class FEDFORMS_EXPORT TaxForm_CHRTS_SIFT_tab2 : public DesignedTaxPage<Ui::TaxForm_CHRTS_SIFT_tab2>
{
public:
    using DesignedTaxPage::DesignedTaxPage;

    // Line 5 of Chart 6 (fld_chart6FromLine3, which names no field) shows line 3; then the base
    // binding.
    void AssociateFormData() override;
};
