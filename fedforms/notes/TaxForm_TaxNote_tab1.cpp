/*
 * Binds the total ahead of the base binding, then lets each bound amount edit accept negative
 * values.
 */
#include "notes/TaxForm_TaxNote_tab1.h"

#include "StringLineEdit.h"

#include "ui_TaxForm_TaxNote_tab1.h"

void TaxForm_TaxNote_tab1::AssociateFormData()
{
    bindFloatViewsByName(this, *m_formData, {"box_16"});
    DesignedTaxPage::AssociateFormData();
    for (auto const &bound : m_floatEditToField)
        bound.first->setNegativeAllowed(true);
}
