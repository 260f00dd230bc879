#pragma once

#include "fedforms_global.h"

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_T776New_tab2;
}

// The rental statement, page 2: the thirteen expenses with their personal portions and the net
// income down to line 9946. Amount A and line 9949, the totals, are shown only; the lines the
// calculation works out are read-only (amount 5 is typed by a co-owner with "overwrite" ticked).
class FEDFORMS_EXPORT TaxForm_T776New_tab2 : public DesignedTaxPage<Ui::TaxForm_T776New_tab2>
{
public:
    using DesignedTaxPage::DesignedTaxPage;

    // Binds amount A and line 9949 display-only, then the rest by name.
    void AssociateFormData() override;
};
