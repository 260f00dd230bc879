#include "provincial/AtlanticTaxForm.h"

#include "provincial/ProvincialFormManager.h"

#include "Fields.h"

namespace AtlanticTaxForm {

void calculateToLine23(AtlanticFormLines const &lines, AtlanticFormRates const &rates)
{
    CProvincialTaxForm::calculateDonationsCredit(
        {&lines.donations, &lines.first200, &lines.line10, &lines.remainder, &lines.line11, &lines.line12},
        rates.donationLowRate, rates.donationHighRate);
    CProvincialTaxForm::calculateCreditsToLine21(
        {&lines.line13, &lines.line14, &lines.line15, &lines.line12, &lines.line16, &lines.eligibleDividends,
         &lines.line17, &lines.otherDividends, &lines.line18, &lines.carryover, &lines.line19, &lines.line20,
         &lines.line21},
        {rates.eligibleDividendFactor, rates.otherDividendFactor, rates.minimumTaxCarryoverFactor});
    setByRecalc(lines.line23) = lines.line21.m_value + lines.line22.m_value;
}

void calculateLine25(AtlanticFormLines const &lines)
{
    setByRecalc(lines.line25) = lines.line23.m_value - lines.line24.m_value;
    CProvincialTaxForm::floorAtZero(lines.line25);
}

void takeFedTaxAmounts(AtlanticFormLines const &lines, StruT3FedDataCluster const &fed)
{
    setByRecalc(lines.taxableIncome).m_value = ClusterAmounts::taxableIncome(fed);
    setByRecalc(lines.donations).m_value = ClusterAmounts::donations(fed);
}

void takeAdditionalMinimumTax(AtlanticFormLines const &lines, StruT3FedDataCluster const &fed, int province)
{
    setByRecalc(lines.line22).m_value = ClusterAmounts::additionalMinimumTax(fed, province);
}

double taxBeforeForeignCredit(AtlanticFormLines const &lines)
{
    return lines.line23.m_value + lines.line17.m_value + lines.line18.m_value;
}

void takeForeignTaxCredit(AtlanticFormLines const &lines, StruT3FedDataCluster const &fed)
{
    setByRecalc(lines.line24).m_value = fed.dProvForeignTaxCredit;
}

} // namespace AtlanticTaxForm
