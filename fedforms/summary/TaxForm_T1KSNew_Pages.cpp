/*
 * Connects the two summary pages to their data: computed figures are bound by field name as views,
 * and page 2 locks or unlocks the fee tax on each load from the document.
 */
#include "summary/TaxData_T1KSNew.h"
#include "summary/TaxForm_T1KSNew_Page1.h"
#include "summary/TaxForm_T1KSNew_T1KSNewPage2.h"

#include "StringLineEdit.h"

#include "ui_TaxForm_T1KSNew_Page1.h"
#include "ui_TaxForm_T1KSNew_T1KSNewPage2.h"

void TaxForm_T1KSNew_Page1::AssociateFormData()
{
    bindFloatViewsByName(this, *m_formData,
                         {"fld_BusinessLimit", "fld_fedtax", "fld_400", "fld_provtax", "fld_700", "fld_totaltax",
                          "fld_712", "fld_PcntProvTax", "fld_netincome", "fld_taxincome", "fld_PcntTaxInc"});
    DesignedTaxPage::AssociateFormData();
}

void TaxForm_T1KSNew_T1KSNewPage2::AssociateFormData()
{
    bindFloatViewsByName(this, *m_formData, {"fld_sub_total", "fld_fee_total"});
    DesignedTaxPage::AssociateFormData();
}

void TaxForm_T1KSNew_T1KSNewPage2::GetDataFromDoc()
{
    DesignedTaxPage::GetDataFromDoc();
    // Uses the same test as Calculate, so the box is editable exactly when a typed tax would
    // survive recalculation.
    if (auto *summary = dynamic_cast<TaxData_T1KSNew *>(m_formData))
        ui->fld_fee_tax->setReadOnly(!summary->feeTaxIsTyped());
}
