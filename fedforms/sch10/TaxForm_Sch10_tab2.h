#pragma once

#include "fedforms_global.h"

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_Sch10_tab2;
}

// Schedule 10, page 2: Part B, the Part XIII non-resident withholding tax (lines 15 to 27) and the
// TCP gains balance of a mutual fund trust (lines 28 to 47). Lines 24, 27 and 41 to 46 are
// calculated and read-only; the ratio of line 37 shows four decimals.
class FEDFORMS_EXPORT TaxForm_Sch10_tab2 : public DesignedTaxPage<Ui::TaxForm_Sch10_tab2>
{
public:
    using DesignedTaxPage::DesignedTaxPage;

    // The two boxes of line 37 show four decimals; then the base binding.
    void AssociateFormData() override;
    // The base refill, then line 39 shows twice line 35, as its caption ("X 2 =") says.
    void GetDataFromDoc() override;
};
