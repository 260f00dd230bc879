#include "TaxData_YT_Tax.h"

#include <algorithm>

double TaxData_YT_Tax::_privCalcTaxRaw()
{
    return fillBracketColumn(m_taxStairs, fld_taxinc.m_value, bracketColumns());
}

int TaxData_YT_Tax::CalculateStep1()
{
    calculateTaxOnIncome(bracketColumns(), [this]() { return _privCalcTaxRaw(); }, fld_taxinc, fld_line1, fld_line9,
                         kFlatRate, fld_14801);
    return 0;
}

int TaxData_YT_Tax::CalculateB4FFT()
{
    CalculateStep1();

    // Step 2: donations and gifts tax credit.
    calculateDonationsCredit({&fld_14812, &fld_First200, &fld_Line10, &fld_AfterFirst200, &fld_Line11, &fld_14814},
                             kDonationLowRate, kDonationHighRate);

    // Step 3 to line 23; line 19 is line G of the minimum tax carryover chart, taken as it is.
    CalculateMinTaxCarryover();
    calculateCreditsToLine21({&fld_14801, &fld_14804, &fld_after_14804, &fld_14814, &fld_DntnTC, &fld_EglbDiv,
                              &fld_14818, &fld_NonEglbDiv, &fld_14815, &fld_line19G, &fld_14816, &fld_SubTotalCredit,
                              &fld_AfterSubTotalCredit},
                             {kEligibleDividendFactor, kOtherDividendFactor, 1.0});
    setByRecalc(fld_14805) = fld_AfterSubTotalCredit.m_value + fld_14802.m_value;
    return 0;
}

int TaxData_YT_Tax::CalculateMinTaxCarryover()
{
    // Line C, the carryover left from the years before; the part of line D within it is credited
    // at the older ratio (line E), the rest at the current one (line F).
    setByRecalc(fld_line19C) = fld_line19A.m_value - fld_line19B.m_value;
    floorAtZero(fld_line19C);
    setByRecalc(fld_14851).m_value = std::min(fld_line19C.m_value, fld_11130.m_value);
    setByRecalc(fld_line19E) = fld_14851.m_value * kCarryoverBeforeFactor;
    setByRecalc(fld_14852) = fld_11130.m_value - fld_line19C.m_value;
    floorAtZero(fld_14852);
    setByRecalc(fld_line19F) = fld_14852.m_value * kCarryoverFactor;
    setByRecalc(fld_line19G) = fld_line19E.m_value + fld_line19F.m_value;
    return 0;
}

int TaxData_YT_Tax::CalculatePoliticalCredit()
{
    // The chart on the contributions of line 25; the credit is kept unrounded.
    setByRecalc(fld_PolCntrAmt).m_value = fld_14821.m_value;
    setByRecalc(fld_14820).m_value = fillContributionChart(fld_14821.m_value, kPoliticalTiers, kPoliticalLimit,
                                                           kPoliticalMaximumCredit, politicalColumns());
    return 0;
}

int TaxData_YT_Tax::Calculate()
{
    CalculatePoliticalCredit();
    setByRecalc(fld_after_14820) = fld_14810.m_value + fld_14820.m_value;
    setByRecalc(fld_14840) = fld_14805.m_value - fld_after_14820.m_value;
    floorAtZero(fld_14840);
    return 0;
}
