#pragma once

#include "fedforms_global.h"

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_ForeignTaxCredit_tab1;
}

// The foreign tax credit of one country, federal page ("Federal Foreign Tax Credit"): the country,
// the federal non-business foreign tax credit (lines 1 to 3), the federal business foreign tax
// credit (lines 4 to 11) and their total. Line 10 is repeated in the right column.
//
// The tax paid and the foreign income of lines 22091 to 22094 come from the received slips when
// the return holds this one form, unless "Overwrite the amounts" is ticked: they can be typed into
// only while it is. Every other amount is set by the recalculation and is read-only.
class FEDFORMS_EXPORT TaxForm_ForeignTaxCredit_tab1 : public DesignedTaxPage<Ui::TaxForm_ForeignTaxCredit_tab1>
{
    Q_OBJECT

public:
    using DesignedTaxPage::DesignedTaxPage;

    // The base binding; then lines 22091 to 22094 follow "Overwrite the amounts".
    void AssociateFormData() override;

private:
    void lockSlipLines(bool overwrite);
};
