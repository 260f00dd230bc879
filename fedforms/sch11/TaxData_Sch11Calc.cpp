/*
 * Works out the schedule in steps that hand their results on through the object's own fields, so
 * each step relies on the earlier ones having run on the current inputs. Tax on income comes
 * first, then the credits that reduce it to basic federal tax, then the additional tax, and last
 * the remaining credits and the amount payable. Subtotals that credits could push below zero are
 * floored before the next step reads them.
 */
#include "sch11/TaxData_Sch11.h"

#include "PostCodeInfo.h"

namespace {

constexpr int kColumns = 5;
// Upper bound of each chart column but the last; they equal the bracket thresholds.
constexpr double kColumnBounds[kColumns - 1] = {57375.0, 114750.0, 177882.0, 253414.0};

} // namespace

int TaxData_Sch11::privCalcTaxRaw()
{
    // For an income of 67375 the second bracket applies: 10000 above the threshold, 2050 at 20.5%,
    // plus 8319.38 gives 10369.38.
    const double income = fld_taxinc.m_value;
    double threshold = 0.0;
    double rate = 0.0;
    double baseTax = 0.0;
    m_taxStairs.CalcAlgoForSetFieldsToCalcTax(income, threshold, rate, baseTax);
    const double aboveThreshold = income - threshold;
    const double bracketTax = aboveThreshold * rate;
    const double tax = bracketTax + baseTax;

    int column = 0;
    // The strict comparison keeps an income equal to a bound in the lower column: 57375 stays in
    // the first, and anything above 253414 ends in the last.
    while (column < kColumns - 1 && income > kColumnBounds[column])
        ++column;
    CFloatField *const line2[kColumns] = {&fld_33_1, &fld_33_2, &fld_33_3, &fld_33_4, &fld_33_5};
    CFloatField *const line4[kColumns] = {&fld_35_1, &fld_35_2, &fld_35_3, &fld_35_4, &fld_35_5};
    CFloatField *const line6[kColumns] = {&fld_37_1, &fld_37_2, &fld_37_3, &fld_37_4, &fld_37_5};
    CFloatField *const line8[kColumns] = {&fld_39_1, &fld_39_2, &fld_39_3, &fld_39_4, &fld_39_5};
    *line2[column] = income;
    *line4[column] = aboveThreshold;
    *line6[column] = bracketTax;
    *line8[column] = tax;
    fld_11080 = tax;
    return 0;
}

int TaxData_Sch11::CalculateToBasicFedTax()
{
    // privCalcTaxRaw fills a single column, so without this reset an income that moved to another
    // bracket, or a trust that stopped using the chart, would keep old amounts.
    for (CFloatField *cell : {&fld_33_1, &fld_33_2, &fld_33_3, &fld_33_4, &fld_33_5, &fld_35_1, &fld_35_2,
                              &fld_35_3, &fld_35_4, &fld_35_5, &fld_37_1, &fld_37_2, &fld_37_3, &fld_37_4,
                              &fld_37_5, &fld_39_1, &fld_39_2, &fld_39_3, &fld_39_4, &fld_39_5})
        *cell = 0.0;

    // Line 10, tax on taxable income.
    if (m_isGREorQDT) {
        privCalcTaxRaw();
        fld_line1.m_value = 0.0;
        fld_line9.m_value = 0.0;
    } else if (m_bSIFT) {
        // Line 10 holds the tax of the SIFT charts, which the recalculation copied in.
        fld_line1.m_value = 0.0;
        fld_line9.m_value = 0.0;
    } else {
        fld_line1.m_value = fld_taxinc.m_value;
        fld_line9 = fld_taxinc.m_value * kFlatRate;
        fld_11080.m_value = fld_line9.m_value;
    }

    fld_after_11100 = fld_11080.m_value + fld_11100.m_value + fld_11101.m_value + fld_11102.m_value;
    fld_11108 = fld_EligibleDiv.m_value * kEligibleDividendCreditFactor;
    fld_11109 = fld_NonEligibleDiv.m_value * kOtherDividendCreditFactor;
    fld_11110 = fld_11108.m_value + fld_11109.m_value;
    return 0;
}

int TaxData_Sch11::CalculateAfter_Sch11A_Donation()
{
    // The donations credit takes at most what the dividend credits leave of line 13.
    const double room = fld_after_11100.m_value - fld_11110.m_value;
    if (fld_Line16.m_value > room)
        fld_Line16.m_value = room;
    if (fld_Line16.m_value < 0.0)
        fld_Line16.m_value = 0.0;

    fld_TotalCredit = fld_11110.m_value + fld_Line16.m_value;
    fld_AfterCredit = fld_after_11100.m_value - fld_TotalCredit.m_value;
    if (fld_AfterCredit.m_value < 0.0)
        fld_AfterCredit.m_value = 0.0;
    fld_BasicTax = fld_AfterCredit.m_value - fld_11130.m_value;
    if (fld_BasicTax.m_value < 0.0)
        fld_BasicTax.m_value = 0.0;

    if (m_province == PROV_QC) {
        fld_Line34A.m_value = fld_BasicTax.m_value;
        fld_RefQCAbatement = fld_BasicTax.m_value * kQuebecAbatementRate;
    } else {
        fld_Line34A.m_value = 0.0;
        fld_RefQCAbatement = 0.0;
    }
    return 0;
}

int TaxData_Sch11::CalculatePoliticalDonation()
{
    // 75% of the first 400, 50% of the next 350 and 33 1/3% of the next 525: at most 650.
    const double contributions = fld_11191.m_value;
    // The fixed amounts are the credit earned by the lower tiers, so the pieces meet at 400 (300),
    // 750 (475) and 1275 (650).
    double credit;
    if (contributions <= 400.0)
        credit = 0.75 * contributions;
    else if (contributions <= 750.0)
        credit = 300.0 + 0.5 * (contributions - 400.0);
    else if (contributions <= 1275.0)
        credit = 475.0 + (contributions - 750.0) / 3.0;
    else
        credit = 650.0;
    fld_11190.m_value = credit;
    return 0;
}

int TaxData_Sch11::CalculateBeforeFFT()
{
    // A trust outside the provinces and territories pays the additional tax on all of line 21.
    if (isCanProv(m_province)) {
        if (fld_Line20Part.m_value > fld_BasicTax.m_value)
            fld_Line20Part.m_value = fld_BasicTax.m_value;
    } else {
        fld_Line20Part.m_value = fld_BasicTax.m_value;
    }
    fld_11160 = fld_Line20Part.m_value * kAdditionalTaxRate;
    fld_Line22 = fld_BasicTax.m_value + fld_11160.m_value;
    fld_Line22Again.m_value = fld_Line22.m_value;
    return 0;
}

int TaxData_Sch11::CalculateToEnd()
{
    CalculatePoliticalDonation();
    fld_after_11214 = fld_11180.m_value + fld_11190.m_value + fld_11200.m_value + fld_11210.m_value
                      + fld_11213.m_value + fld_11214.m_value;
    fld_Line31 = fld_Line22.m_value - fld_after_11214.m_value;
    if (fld_Line31.m_value < 0.0)
        fld_Line31.m_value = 0.0;
    fld_FedTaxPayable = fld_Line31.m_value + fld_FromT1172.m_value;
    return 0;
}
