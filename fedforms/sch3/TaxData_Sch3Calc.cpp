/*
 * Works the schedule out from its own fields in one downward pass: the chart of past years, the
 * annual limit, the cumulative limit, then the lesser of what the two limits leave. Results are
 * stored in fields that later steps read back, so the statements must keep their order. Calculate
 * runs the whole pass, and the chart total reaches Part 2 only through fld_totalAdjLossAfter1984.
 * Nothing accumulates between runs, so a second run on the same inputs gives the same results.
 */
#include "sch3/TaxData_Sch3.h"

#include <algorithm>

namespace {

// One year of the chart of page 2 and the share of a reserve of that year that was taxable.
struct ChartYear {
    // Rows hold pointers to members, not values, so the one constant table serves every schedule
    // object; the loop binds them with this->*.
    CFloatField TaxData_Sch3::*netLossClaimed; // column 1
    CFloatField TaxData_Sch3::*reserve;        // column 2
    double inclusionRate;                      // column 3
    CFloatField TaxData_Sch3::*taxableReserve; // column 4
    CFloatField TaxData_Sch3::*adjustedLoss;   // column 5
};

// The operands are floating point on purpose: 1 / 2 in integers would be 0 and wipe out the
// taxable reserve.
constexpr double kHalf = 1.0 / 2.0;
constexpr double kTwoThirds = 2.0 / 3.0;
constexpr double kThreeQuarters = 3.0 / 4.0;

constexpr ChartYear kChart[] = {
    {&TaxData_Sch3::fld_1985NetLossOtherYears, &TaxData_Sch3::fld_1985ReservePre1985, kHalf,
     &TaxData_Sch3::fld_1985TaxableReserve, &TaxData_Sch3::fld_1985AdjLoss},
    {&TaxData_Sch3::fld_1986NetLossOtherYears, &TaxData_Sch3::fld_1986ReservePre1985, kHalf,
     &TaxData_Sch3::fld_1986TaxableReserve, &TaxData_Sch3::fld_1986AdjLoss},
    {&TaxData_Sch3::fld_1987NetLossOtherYears, &TaxData_Sch3::fld_1987ReservePre1985, kHalf,
     &TaxData_Sch3::fld_1987TaxableReserve, &TaxData_Sch3::fld_1987AdjLoss},
    {&TaxData_Sch3::fld_1988NetLossOtherYears, &TaxData_Sch3::fld_1988ReservePre1985, kTwoThirds,
     &TaxData_Sch3::fld_1988TaxableReserve, &TaxData_Sch3::fld_1988AdjLoss},
    {&TaxData_Sch3::fld_1989NetLossOtherYears, &TaxData_Sch3::fld_1989ReservePre1985, kTwoThirds,
     &TaxData_Sch3::fld_1989TaxableReserve, &TaxData_Sch3::fld_1989AdjLoss},
    {&TaxData_Sch3::fld_1990NetLossOtherYears, &TaxData_Sch3::fld_1990ReservePre1985, kThreeQuarters,
     &TaxData_Sch3::fld_1990TaxableReserve, &TaxData_Sch3::fld_1990AdjLoss},
    {&TaxData_Sch3::fld_1991NetLossOtherYears, &TaxData_Sch3::fld_1991ReservePre1985, kThreeQuarters,
     &TaxData_Sch3::fld_1991TaxableReserve, &TaxData_Sch3::fld_1991AdjLoss},
};

// The lesser of two amounts; the first on a tie, as the form reads "line a or line b, whichever
// is less".
double lesserOf(double first, double second)
{
    return first > second ? second : first;
}

} // namespace

double TaxData_Sch3::CalcAdjustedLoss()
{
    double total = 0.0;
    for (ChartYear const &year : kChart) {
        CFloatField &taxable = this->*year.taxableReserve;
        CFloatField &adjusted = this->*year.adjustedLoss;
        taxable = (this->*year.reserve).m_value * year.inclusionRate;
        // For 1988, a reserve of 3,000 at two thirds gives 2,000; against a claimed loss of 2,500
        // the row counts 2,000.
        adjusted.m_value = lesserOf((this->*year.netLossClaimed).m_value, taxable.m_value);
        // A negative amount in either column would win the comparison above, so it is cut to 0 and
        // cannot reduce the other years' total.
        if (adjusted.m_value < 0.0)
            adjusted.m_value = 0.0;
        total += adjusted.m_value;
    }
    fld_totalAdjLossAfter1984 = total;
    return fld_totalAdjLossAfter1984.m_value;
}

int TaxData_Sch3::Calculate()
{
    // Must come first: Part 2 subtracts the chart total that this call stores.
    CalcAdjustedLoss();

    // Part 1, the annual gains limit.
    fld_part1Subtotal_1 = fld_partEligibleCC.m_value + fld_part1TotalSch2.m_value;
    fld_part1Subtotal_1_half = fld_part1Subtotal_1.m_value * 0.5;
    fld_part1QualifyTaxableCC.m_value = lesserOf(fld_part1Subtotal_1_half.m_value, fld_part1TotalTaxableCC.m_value);
    fld_part1Line5.m_value = fld_part1TotalTaxableCC.m_value;
    fld_part1Line6.m_value = fld_part1QualifyTaxableCC.m_value;
    fld_Line8 = fld_part1Line5.m_value - fld_part1Line6.m_value;
    fld_AfterLine8 = std::max(0.0, fld_part1NetCC.m_value - fld_Line8.m_value);
    fld_TotalLoss = fld_AfterLine8.m_value + fld_AllowableBIL.m_value;
    // Continuing with net losses of 400 and an allowable loss of 50: 400 - 300 + 50 = 150 of
    // losses, leaving 500 - 150 = 350.
    fld_part1AnnualGain = std::max(0.0, fld_part1QualifyTaxableCC.m_value - fld_TotalLoss.m_value);

    // Part 2, the cumulative gains limit. Line 18 has no floor: a chart total above line 16
    // lowers the losses.
    fld_part2FromLine6 = fld_part1QualifyTaxableCC.m_value;
    fld_part2CCDeduction = fld_3200.m_value + fld_part2FromLine6.m_value;
    fld_3230 = fld_part2LossAfter1984.m_value - fld_totalAdjLossAfter1984.m_value;
    fld_part2LossUsed.m_value = fld_TotalLoss.m_value;
    fld_part2CumulativeLoss = fld_part2LossUsed.m_value + fld_3230.m_value;
    fld_part2TotalLoss = fld_part2CumulativeLoss.m_value + fld_part2CumulativeNetLoss.m_value;
    fld_part2GainsLimit = std::max(0.0, fld_part2CCDeduction.m_value - fld_part2TotalLoss.m_value);

    // Part 3, the eligible taxable capital gains.
    fld_part3FromLine12 = fld_part1AnnualGain.m_value;
    fld_part3FromLine23 = fld_part2GainsLimit.m_value;
    fld_part3TCCSubtotal = fld_3321.m_value + fld_3322.m_value;
    fld_part3Subtotal = std::max(0.0, fld_part3FromLine23.m_value - fld_part3TCCSubtotal.m_value);
    // Both operands already have a floor of 0, so the result needs none.
    fld_3340.m_value = lesserOf(fld_part3FromLine12.m_value, fld_part3Subtotal.m_value);
    return 0;
}
