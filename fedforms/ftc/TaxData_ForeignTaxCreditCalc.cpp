#include "ftc/TaxData_ForeignTaxCredit.h"

#include "FieldRounding.h"

int TaxData_ForeignTaxCredit::CalculateFed()
{
    // Non-business income: the tax paid, up to the federal tax on the foreign share of net income.
    fld_NonBusiLine2 = div(fld_22092.m_value, fld_NonBusiNetInc.m_value, 0.0) * fld_NonBusiBasicFedTax.m_value;
    fld_NonBusiTC.m_value = fld_22091.m_value;
    if (fld_NonBusiTC.m_value > fld_NonBusiLine2.m_value)
        fld_NonBusiTC.m_value = fld_NonBusiLine2.m_value;

    // Business income: the least of the tax paid, the federal tax and surtax on the foreign share,
    // and what the non-business credit leaves of the federal tax.
    fld_BusiLine5 = div(fld_22094.m_value, fld_BusiNetInc.m_value, 0.0) * fld_BusiBasicFedTax.m_value;
    fld_BusiLine7 = fld_BusiLine5.m_value + fld_BusiFedSurtax.m_value;
    fld_BusiLine8 = fld_BusiBasicFedTax.m_value + fld_BusiFedSurtax.m_value;
    fld_Line3Again.m_value = fld_NonBusiTC.m_value;
    fld_Busiline10 = fld_BusiLine8.m_value - fld_NonBusiTC.m_value;
    if (fld_Busiline10.m_value < 0.0)
        fld_Busiline10.m_value = 0.0;
    fld_BusiTC.m_value = fld_22093.m_value;
    if (fld_BusiTC.m_value > fld_BusiLine7.m_value)
        fld_BusiTC.m_value = fld_BusiLine7.m_value;
    if (fld_BusiTC.m_value > fld_Busiline10.m_value)
        fld_BusiTC.m_value = fld_Busiline10.m_value;

    fld_FedForeignTC = fld_BusiTC.m_value + fld_NonBusiTC.m_value;
    return 0;
}

int TaxData_ForeignTaxCredit::CalculateProv()
{
    // The non-business tax the federal credit leaves, up to the provincial tax on the foreign
    // share of net income.
    fld_Country_prov.m_value = fld_Country.m_value;
    fld_ProvLine1.m_value = fld_22091.m_value;
    fld_ProvLine2.m_value = fld_NonBusiTC.m_value;
    fld_ProvTCMax = fld_ProvLine1.m_value - fld_ProvLine2.m_value;
    if (fld_ProvTCMax.m_value < 0.0)
        fld_ProvTCMax.m_value = 0.0;
    fld_ProvNonBusiInc.m_value = fld_22092.m_value;
    fld_ProvNetInc.m_value = fld_NonBusiNetInc.m_value;
    fld_ProvLine4 = div(fld_22092.m_value, fld_NonBusiNetInc.m_value, 0.0) * fld_ProvBasicTax.m_value;
    fld_ProvTaxCredit.m_value = fld_ProvTCMax.m_value;
    if (fld_ProvTaxCredit.m_value > fld_ProvLine4.m_value)
        fld_ProvTaxCredit.m_value = fld_ProvLine4.m_value;
    return 0;
}

ForeignTaxCreditTotals ForeignTaxCreditTotals::of(std::vector<CTaxData_Form *> const &forms)
{
    ForeignTaxCreditTotals totals;
    for (CTaxData_Form *form : forms) {
        auto const &credit = static_cast<TaxData_ForeignTaxCredit const &>(*form);
        totals.nonBusinessTax += credit.fld_22091.m_value;
        totals.nonBusinessIncome += credit.fld_22092.m_value;
        totals.businessTax += credit.fld_22093.m_value;
        totals.businessIncome += credit.fld_22094.m_value;
        totals.federalCredit += credit.fld_FedForeignTC.m_value;
        totals.provincialCredit += credit.fld_ProvTaxCredit.m_value;
    }
    return totals;
}
