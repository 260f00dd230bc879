#pragma once

#include "fedforms_global.h"

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_Sch10_tab1;
}

// Schedule 10, page 1: Part A, the Part XII.2 tax on the specified income allocated to
// beneficiaries (lines 1 to 12) and the refundable Part XII.2 tax credit of eligible beneficiaries
// (lines 13 and 14). Lines 6, 9 and 12 to 14 are calculated and read-only.
class FEDFORMS_EXPORT TaxForm_Sch10_tab1 : public DesignedTaxPage<Ui::TaxForm_Sch10_tab1>
{
public:
    using DesignedTaxPage::DesignedTaxPage;

    // Line 9 is carried to the next column by a box named fld_Subtotal, which repeats the line's
    // field fld_Subtotal_1 (the names are the other way round from every other repeat); then
    // the base binding.
    void AssociateFormData() override;
};
