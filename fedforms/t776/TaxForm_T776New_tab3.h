#pragma once

#include "fedforms_global.h"

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_T776New_tab3;
}

// The rental statement, page 3: capital cost allowance. Area A's eleven class rows of thirteen
// columns with their rate boxes and the "overwrite" box of the claims, the personal part and the
// total claim, then Areas B to F. The five totals are shown only; the columns the calculation works
// out are read-only, and a rate or claim opens while its box lets it be typed.
class FEDFORMS_EXPORT TaxForm_T776New_tab3 : public DesignedTaxPage<Ui::TaxForm_T776New_tab3>
{
public:
    using DesignedTaxPage::DesignedTaxPage;

    // Binds the five totals display-only, then the rest by name.
    void AssociateFormData() override;
};
