#pragma once

#include "fedforms_global.h"

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_T1KSNew_T1KSNewPage2;
}

// The summary, page 2, "Invoice Amounts": the invoice number, the eight fee lines with their
// "Tax N/A" switches, the sales-tax rate (four decimals), the tax on the fee, and the subtotal
// and total, which are shown only.
class FEDFORMS_EXPORT TaxForm_T1KSNew_T1KSNewPage2 : public DesignedTaxPage<Ui::TaxForm_T1KSNew_T1KSNewPage2>
{
public:
    using DesignedTaxPage::DesignedTaxPage;

    // Binds the subtotal and total display-only, then the base binding.
    void AssociateFormData() override;
    // The fee tax takes typing only while no rate is given: with a rate, the recalculation sets it.
    void GetDataFromDoc() override;
};
