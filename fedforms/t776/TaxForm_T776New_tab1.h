#pragma once

#include "fedforms_global.h"

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_T776New_tab1;
}

// The rental statement, page 1: identification and preparer, ownership, the other co-owners or
// partners, the properties with their rents and other income, and three supporting amounts. Lines
// 8141 and 8299 are the calculation's, shown only.
class FEDFORMS_EXPORT TaxForm_T776New_tab1 : public DesignedTaxPage<Ui::TaxForm_T776New_tab1>
{
public:
    using DesignedTaxPage::DesignedTaxPage;

    // Binds lines 8141 and 8299 display-only, then the rest by name.
    void AssociateFormData() override;
};
