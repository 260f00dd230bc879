#pragma once

#include "fedforms_global.h"

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_T3Ret_tab1;
}

// Built in TaxForm_T3Ret_tab1.cpp.
extern template class DesignedTaxPage<Ui::TaxForm_T3Ret_tab1>;

// T3 return, page 1 ("Identification"): Step 1 of the return, the trust's account number, tax
// year, name and residence, the section 216 election, the trustee, the mailing address and the
// trust information questions.
class FEDFORMS_EXPORT TaxForm_T3Ret_tab1 : public DesignedTaxPage<Ui::TaxForm_T3Ret_tab1>
{
public:
    using DesignedTaxPage::DesignedTaxPage;

    // The base binding, then the province of residence, which the layout creates disabled, is
    // enabled.
    void AssociateFormData() override;
};
