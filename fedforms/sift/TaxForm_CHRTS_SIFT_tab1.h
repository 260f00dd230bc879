#pragma once

#include "fedforms_global.h"

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_CHRTS_SIFT_tab1;
}

// The SIFT trust tax charts, page 1: Charts 1 to 5 (taxable SIFT distributions, the SIFT trust's
// tax, provincial taxable income, adjusted net income and the eligible dividend gross-up). The
// line 473 amount, the three rates and the net income of Chart 4 are typed; the recalculation
// sets every other line, so they are read-only.
class FEDFORMS_EXPORT TaxForm_CHRTS_SIFT_tab1 : public DesignedTaxPage<Ui::TaxForm_CHRTS_SIFT_tab1>
{
public:
    using DesignedTaxPage::DesignedTaxPage;

    // The rates of Chart 2 are kept with four decimals and shown so, so that committing the page
    // before a save keeps what was typed; then the base binding.
    void AssociateFormData() override;
};
