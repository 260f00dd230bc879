#pragma once

#include "fedforms_global.h"

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_T184_tab1;
}

extern template class DesignedTaxPage<Ui::TaxForm_T184_tab1>;

// Form T184, page 1: Section 1, the federal capital gains refund (lines a to c and 1 to 22), and
// Section 2, the refund of most provinces and territories. Line 5 is repeated on line 6 and the
// inner subtotals of lines 12 and 13 in the outer column, disabled.
class FEDFORMS_EXPORT TaxForm_T184_tab1 : public DesignedTaxPage<Ui::TaxForm_T184_tab1>
{
public:
    using DesignedTaxPage::DesignedTaxPage;

    // The repeat of line 5 on line 6 (fld_temp84005) shows fld_84005; then the base binding.
    void AssociateFormData() override;
};
