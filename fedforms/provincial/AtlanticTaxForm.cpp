#include "provincial/AtlanticTaxForm.h"

#include "provincial/ProvincialFormManager.h"

#include "Fields.h"

namespace AtlanticTaxForm {

void calculateToLine23(AtlanticFormLines const &lines, AtlanticFormRates const &rates)
{
    // Step 2: the donations and gifts tax credit. An amount below 0 from Schedule 11A is taken as
    // it is, at the lowest rate.
    const double donations = lines.donations.m_value;
    if (donations > kFirstDonations) {
        setByRecalc(lines.first200).m_value = kFirstDonations;
        setByRecalc(lines.line10) = kFirstDonations * rates.donationLowRate;
    } else {
        setByRecalc(lines.first200).m_value = donations;
        setByRecalc(lines.line10) = donations * rates.donationLowRate;
    }
    setByRecalc(lines.remainder) = donations - lines.first200.m_value;
    if (lines.remainder.m_value < 0.0) {
        lines.remainder.m_value = 0.0;
        setByRecalc(lines.line11) = 0.0;
    } else {
        setByRecalc(lines.line11) = lines.remainder.m_value * rates.donationHighRate;
    }
    setByRecalc(lines.line12) = lines.line10.m_value + lines.line11.m_value;

    // Step 3 to line 23.
    setByRecalc(lines.line15) = lines.line13.m_value + lines.line14.m_value;
    setByRecalc(lines.line16).m_value = lines.line12.m_value;
    setByRecalc(lines.line17) = lines.eligibleDividends.m_value * rates.eligibleDividendFactor;
    setByRecalc(lines.line18) = lines.otherDividends.m_value * rates.otherDividendFactor;
    setByRecalc(lines.line19) = lines.carryover.m_value * rates.minimumTaxCarryoverFactor;
    setByRecalc(lines.line20) =
        lines.line16.m_value + lines.line17.m_value + lines.line18.m_value + lines.line19.m_value;
    setByRecalc(lines.line21) = lines.line15.m_value - lines.line20.m_value;
    CProvincialTaxForm::floorAtZero(lines.line21);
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

void takeCreditAmounts(AtlanticFormLines const &lines, StruT3FedDataCluster const &fed, int province)
{
    setByRecalc(lines.eligibleDividends).m_value = ClusterAmounts::eligibleDividends(fed);
    setByRecalc(lines.otherDividends).m_value = ClusterAmounts::otherDividends(fed);
    setByRecalc(lines.carryover).m_value = ClusterAmounts::minimumTaxCarryover(fed);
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
