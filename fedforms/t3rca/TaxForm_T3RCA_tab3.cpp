/*
 * Binds page 3's two calculated lines display-only before the base binding, and instantiates the
 * page's template.
 */
#include "t3rca/TaxForm_T3RCA_Pages.h"

#include "ui_TaxForm_T3RCA_tab3.h"

void TaxForm_T3RCA_tab3::AssociateFormData()
{
    if (m_formData)
        bindFloatViewsByName(this, *m_formData, {"fld_after_604", "fld_b4_606"});
    DesignedTaxPage::AssociateFormData();
}

template class DesignedTaxPage<Ui::TaxForm_T3RCA_tab3>;
