#pragma once

#include "fedforms_global.h"

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_T1KSNew_Page1;
}

// The summary, page 1, "Tax Result Summary": the return's taxes, net and taxable income and the
// two percentages (four decimals), all shown only.
class FEDFORMS_EXPORT TaxForm_T1KSNew_Page1 : public DesignedTaxPage<Ui::TaxForm_T1KSNew_Page1>
{
public:
    using DesignedTaxPage::DesignedTaxPage;

    // Binds the eleven result lines display-only.
    void AssociateFormData() override;
};
