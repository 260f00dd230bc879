#pragma once

#include "fedforms_global.h"

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_TaxNote_tab1;
}

// A tax note's page: its name, fifteen rows of a description and an amount, and the total, which
// is shown only.
class FEDFORMS_EXPORT TaxForm_TaxNote_tab1 : public DesignedTaxPage<Ui::TaxForm_TaxNote_tab1>
{
public:
    using DesignedTaxPage::DesignedTaxPage;

    // Binds the total display-only, then the base binding. The rows take negative amounts: a
    // note is never corrected, and its total counts them.
    void AssociateFormData() override;
};
