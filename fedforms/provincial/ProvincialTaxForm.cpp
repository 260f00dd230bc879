/*
 * Computes the chart and credit lines that the provincial forms share, writing through the field
 * pointers a form passes in. Later lines are mostly worked out from earlier lines read back from
 * their fields, so the order of the statements matters. The bracket chart differs: it calculates
 * in local variables and returns an unrounded total beside the lines it stores.
 */
#include "provincial/ProvincialTaxForm.h"

#include <algorithm>

CProvincialTaxForm::CProvincialTaxForm(ENUMTYPE_FORM formId)
    : CTaxDataBase01(formId)
{
}

CProvincialTaxForm::~CProvincialTaxForm() = default;

bool CProvincialTaxForm::shouldSkipWriteNetfile()
{
    // The form's own flag is tested first, so the base class is asked only for a form in use.
    return !m_usedForTrustProvince || CTaxDataBase01::shouldSkipWriteNetfile();
}

void CProvincialTaxForm::clearBracketColumns(BracketColumn const *columns, int count)
{
    for (int k = 0; k < count; ++k) {
        for (CFloatField *line : {columns[k].income, columns[k].excess, columns[k].tax, columns[k].total})
            setByRecalc(*line) = 0.0;
    }
}

int CProvincialTaxForm::bracketOf(STRUCT_TAX_STAIRS_JURISDICTION const &stairs, double income)
{
    // Keeps the last level whose threshold is below the income, which relies on ascending
    // thresholds. With thresholds 0, 50,000 and 100,000, an income of 50,000 gives 0 and 50,000.01
    // gives 1. Level 0 is never compared, so a negative income stays there.
    int bracket = 0;
    for (int k = 1; k < stairs.m_levelCount; ++k) {
        if (stairs.m_levels[k].threshold < income)
            bracket = k;
    }
    return bracket;
}

double CProvincialTaxForm::fillBracketColumn(STRUCT_TAX_STAIRS_JURISDICTION const &stairs, double income,
                                             BracketColumn const *columns, int count)
{
    double threshold = 0.0;
    double rate = 0.0;
    double baseTax = 0.0;
    // The amounts come from this lookup but the column from bracketOf, so both must place an
    // income on a threshold in the same bracket. For example, 60,000 over a threshold of 50,000 at
    // 0.10 with a base tax of 2,500 gives 1,000 and then 3,500.
    stairs.CalcAlgoForSetFieldsToCalcTax(income, threshold, rate, baseTax);
    const double excess = income - threshold;
    const double tax = excess * rate;
    const double total = tax + baseTax;

    const int column = bracketOf(stairs, income);
    // A bracket beyond the form's columns writes no line, yet its tax is still returned.
    if (column < count) {
        BracketColumn const &lines = columns[column];
        setByRecalc(*lines.income) = income;
        setByRecalc(*lines.excess) = excess;
        setByRecalc(*lines.tax) = tax;
        setByRecalc(*lines.total) = total;
    }
    return total;
}

void CProvincialTaxForm::floorAtZero(CFloatField &line)
{
    if (line.m_value < 0.0)
        line.m_value = 0.0;
}

void CProvincialTaxForm::calculateDonationsCredit(DonationLines const &lines, double lowRate, double highRate)
{
    const double donations = lines.donations->m_value;
    // Donations of 1,000 at rates 0.05 and 0.10 split into 200 and 800, giving 10 plus 80, a
    // credit of 90. Donations of -50 are themselves the minimum, which leaves a remainder of 0.
    setByRecalc(*lines.first200).m_value = std::min(donations, kFirstDonations);
    setByRecalc(*lines.line10) = lines.first200->m_value * lowRate;
    setByRecalc(*lines.remainder) = donations - lines.first200->m_value;
    setByRecalc(*lines.line11) = lines.remainder->m_value * highRate;
    setByRecalc(*lines.credit) = lines.line10->m_value + lines.line11->m_value;
}

void CProvincialTaxForm::calculateCreditsToLine21(CreditLines const &lines, CreditFactors const &factors)
{
    setByRecalc(*lines.taxWithRecovery) = lines.tax->m_value + lines.recoveryTax->m_value;
    setByRecalc(*lines.donationsCreditCopy).m_value = lines.donationsCredit->m_value;
    setByRecalc(*lines.eligibleDividendCredit) = lines.eligibleDividends->m_value * factors.eligibleDividends;
    setByRecalc(*lines.otherDividendCredit) = lines.otherDividends->m_value * factors.otherDividends;
    setByRecalc(*lines.minimumTaxCarryoverCredit) = lines.minimumTaxCarryover->m_value * factors.minimumTaxCarryover;
    setByRecalc(*lines.totalCredits) = lines.donationsCreditCopy->m_value + lines.eligibleDividendCredit->m_value
                                       + lines.otherDividendCredit->m_value + lines.minimumTaxCarryoverCredit->m_value;
    // Credits beyond the tax are dropped: 1,050 less 1,200 is -150, which the floor turns into 0.
    setByRecalc(*lines.taxAfterCredits) = lines.taxWithRecovery->m_value - lines.totalCredits->m_value;
    floorAtZero(*lines.taxAfterCredits);
}

double CProvincialTaxForm::fillContributionChart(double contributions, ContributionTier const *tiers, double limit,
                                                 double maximumCredit, BracketColumn const *columns, int count)
{
    // Every line of every column is the recalculation's, also when the credit is the maximum.
    clearBracketColumns(columns, count);
    // Tested after the clearing, so no column keeps figures from an earlier calculation.
    // Contributions exactly at the limit still go through the tiers.
    if (contributions > limit)
        return maximumCredit;
    int tier = 0;
    // The count check comes first so that the start of a tier past the last is never read. With
    // tiers from 0, 400 and 750, contributions of 400 stay in the first; 500 fall in the second,
    // where a rate of 0.5 and a base of 300 give 50 plus 300, a credit of 350.
    while (tier + 1 < count && contributions > tiers[tier + 1].from)
        ++tier;
    BracketColumn const &lines = columns[tier];
    lines.income->m_value = contributions;
    lines.excess->m_value = contributions - tiers[tier].from;
    lines.tax->m_value = lines.excess->m_value * tiers[tier].rate;
    lines.total->m_value = lines.tax->m_value + tiers[tier].creditBase;
    return lines.total->m_value;
}
