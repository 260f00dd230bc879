/*
 * Works out the gain on each gift in the share, bond and land charts, splits it between the 0% and
 * the 50% rate, and totals the columns. A constant table of pointers to members tells which fields
 * make up each row, so one loop serves all three charts. Calculate01 runs calculatePage1, which
 * reads its inputs from the object's fields and stores its results in other fields of the same
 * object. The three getters only add up stored totals, so they are up to date only once
 * Calculate01 has run after the last change of an input.
 */
#include "sch1a/TaxData_Sch1A.h"

#include <cmath>

namespace {

// The amounts of one chart row that take part in the calculation.
struct GiftRow {
    CFloatField TaxData_Sch1A::*proceeds;  // column 2
    CFloatField TaxData_Sch1A::*costBase;  // column 3
    CFloatField TaxData_Sch1A::*outlays;   // column 4
    CFloatField TaxData_Sch1A::*gain;      // column 5
    CFloatField TaxData_Sch1A::*eligible;  // column 6
    CFloatField TaxData_Sch1A::*zeroRate;  // column 7
    CFloatField TaxData_Sch1A::*halfRate;  // column 8
};

// One chart: its six rows and its totals of columns 2, 7 and 8.
struct GiftChart {
    // Each chart in the table must list all six rows. A shorter list would still compile, but the
    // rows left out would hold null member pointers, which calculatePage1 would then dereference.
    GiftRow rows[6];
    CFloatField TaxData_Sch1A::*proceedsTotal;
    CFloatField TaxData_Sch1A::*zeroRateTotal;
    CFloatField TaxData_Sch1A::*halfRateTotal;
};

// The entries are matched to the members of GiftRow and GiftChart by position alone. They all have
// the same type, so the compiler does not notice two swapped columns or a field of another chart.
// The charts stand in the order shares, bonds, land, and each ends with its totals of columns 2, 7
// and 8.
const GiftChart kCharts[] = {
    {{
    {&TaxData_Sch1A::fld_share_disposition_1, &TaxData_Sch1A::fld_share_costbase_1, &TaxData_Sch1A::fld_share_outlays_1,
     &TaxData_Sch1A::fld_share_gain_1, &TaxData_Sch1A::fld_share_eligibleamt_1, &TaxData_Sch1A::fld_share_col7_1, &TaxData_Sch1A::fld_share_col8_1},
    {&TaxData_Sch1A::fld_share_disposition_2, &TaxData_Sch1A::fld_share_costbase_2, &TaxData_Sch1A::fld_share_outlays_2,
     &TaxData_Sch1A::fld_share_gain_2, &TaxData_Sch1A::fld_share_eligibleamt_2, &TaxData_Sch1A::fld_share_col7_2, &TaxData_Sch1A::fld_share_col8_2},
    {&TaxData_Sch1A::fld_share_disposition_3, &TaxData_Sch1A::fld_share_costbase_3, &TaxData_Sch1A::fld_share_outlays_3,
     &TaxData_Sch1A::fld_share_gain_3, &TaxData_Sch1A::fld_share_eligibleamt_3, &TaxData_Sch1A::fld_share_col7_3, &TaxData_Sch1A::fld_share_col8_3},
    {&TaxData_Sch1A::fld_share_disposition_4, &TaxData_Sch1A::fld_share_costbase_4, &TaxData_Sch1A::fld_share_outlays_4,
     &TaxData_Sch1A::fld_share_gain_4, &TaxData_Sch1A::fld_share_eligibleamt_4, &TaxData_Sch1A::fld_share_col7_4, &TaxData_Sch1A::fld_share_col8_4},
    {&TaxData_Sch1A::fld_share_disposition_5, &TaxData_Sch1A::fld_share_costbase_5, &TaxData_Sch1A::fld_share_outlays_5,
     &TaxData_Sch1A::fld_share_gain_5, &TaxData_Sch1A::fld_share_eligibleamt_5, &TaxData_Sch1A::fld_share_col7_5, &TaxData_Sch1A::fld_share_col8_5},
    {&TaxData_Sch1A::fld_share_disposition_6, &TaxData_Sch1A::fld_share_costbase_6, &TaxData_Sch1A::fld_share_outlays_6,
     &TaxData_Sch1A::fld_share_gain_6, &TaxData_Sch1A::fld_share_eligibleamt_6, &TaxData_Sch1A::fld_share_col7_6, &TaxData_Sch1A::fld_share_col8_6},
     },
     &TaxData_Sch1A::fld_1511, &TaxData_Sch1A::fld_1512, &TaxData_Sch1A::fld_share_col8_total},
    {{
    {&TaxData_Sch1A::fld_bond_disposition_1, &TaxData_Sch1A::fld_bond_costbase_1, &TaxData_Sch1A::fld_bond_outlays_1,
     &TaxData_Sch1A::fld_bond_gain_1, &TaxData_Sch1A::fld_bond_eligibleamt_1, &TaxData_Sch1A::fld_bond_col7_1, &TaxData_Sch1A::fld_bond_col8_1},
    {&TaxData_Sch1A::fld_bond_disposition_2, &TaxData_Sch1A::fld_bond_costbase_2, &TaxData_Sch1A::fld_bond_outlays_2,
     &TaxData_Sch1A::fld_bond_gain_2, &TaxData_Sch1A::fld_bond_eligibleamt_2, &TaxData_Sch1A::fld_bond_col7_2, &TaxData_Sch1A::fld_bond_col8_2},
    {&TaxData_Sch1A::fld_bond_disposition_3, &TaxData_Sch1A::fld_bond_costbase_3, &TaxData_Sch1A::fld_bond_outlays_3,
     &TaxData_Sch1A::fld_bond_gain_3, &TaxData_Sch1A::fld_bond_eligibleamt_3, &TaxData_Sch1A::fld_bond_col7_3, &TaxData_Sch1A::fld_bond_col8_3},
    {&TaxData_Sch1A::fld_bond_disposition_4, &TaxData_Sch1A::fld_bond_costbase_4, &TaxData_Sch1A::fld_bond_outlays_4,
     &TaxData_Sch1A::fld_bond_gain_4, &TaxData_Sch1A::fld_bond_eligibleamt_4, &TaxData_Sch1A::fld_bond_col7_4, &TaxData_Sch1A::fld_bond_col8_4},
    {&TaxData_Sch1A::fld_bond_disposition_5, &TaxData_Sch1A::fld_bond_costbase_5, &TaxData_Sch1A::fld_bond_outlays_5,
     &TaxData_Sch1A::fld_bond_gain_5, &TaxData_Sch1A::fld_bond_eligibleamt_5, &TaxData_Sch1A::fld_bond_col7_5, &TaxData_Sch1A::fld_bond_col8_5},
    {&TaxData_Sch1A::fld_bond_disposition_6, &TaxData_Sch1A::fld_bond_costbase_6, &TaxData_Sch1A::fld_bond_outlays_6,
     &TaxData_Sch1A::fld_bond_gain_6, &TaxData_Sch1A::fld_bond_eligibleamt_6, &TaxData_Sch1A::fld_bond_col7_6, &TaxData_Sch1A::fld_bond_col8_6},
     },
     &TaxData_Sch1A::fld_1521, &TaxData_Sch1A::fld_1522, &TaxData_Sch1A::fld_bond_col8_total},
    {{
    {&TaxData_Sch1A::fld_land_disposition_1, &TaxData_Sch1A::fld_land_costbase_1, &TaxData_Sch1A::fld_land_outlays_1,
     &TaxData_Sch1A::fld_land_gain_1, &TaxData_Sch1A::fld_land_eligibleamt_1, &TaxData_Sch1A::fld_land_col7_1, &TaxData_Sch1A::fld_land_col8_1},
    {&TaxData_Sch1A::fld_land_disposition_2, &TaxData_Sch1A::fld_land_costbase_2, &TaxData_Sch1A::fld_land_outlays_2,
     &TaxData_Sch1A::fld_land_gain_2, &TaxData_Sch1A::fld_land_eligibleamt_2, &TaxData_Sch1A::fld_land_col7_2, &TaxData_Sch1A::fld_land_col8_2},
    {&TaxData_Sch1A::fld_land_disposition_3, &TaxData_Sch1A::fld_land_costbase_3, &TaxData_Sch1A::fld_land_outlays_3,
     &TaxData_Sch1A::fld_land_gain_3, &TaxData_Sch1A::fld_land_eligibleamt_3, &TaxData_Sch1A::fld_land_col7_3, &TaxData_Sch1A::fld_land_col8_3},
    {&TaxData_Sch1A::fld_land_disposition_4, &TaxData_Sch1A::fld_land_costbase_4, &TaxData_Sch1A::fld_land_outlays_4,
     &TaxData_Sch1A::fld_land_gain_4, &TaxData_Sch1A::fld_land_eligibleamt_4, &TaxData_Sch1A::fld_land_col7_4, &TaxData_Sch1A::fld_land_col8_4},
    {&TaxData_Sch1A::fld_land_disposition_5, &TaxData_Sch1A::fld_land_costbase_5, &TaxData_Sch1A::fld_land_outlays_5,
     &TaxData_Sch1A::fld_land_gain_5, &TaxData_Sch1A::fld_land_eligibleamt_5, &TaxData_Sch1A::fld_land_col7_5, &TaxData_Sch1A::fld_land_col8_5},
    {&TaxData_Sch1A::fld_land_disposition_6, &TaxData_Sch1A::fld_land_costbase_6, &TaxData_Sch1A::fld_land_outlays_6,
     &TaxData_Sch1A::fld_land_gain_6, &TaxData_Sch1A::fld_land_eligibleamt_6, &TaxData_Sch1A::fld_land_col7_6, &TaxData_Sch1A::fld_land_col8_6},
     },
     &TaxData_Sch1A::fld_1531, &TaxData_Sch1A::fld_1532, &TaxData_Sch1A::fld_land_col8_total},
};

// Proceeds closer to zero than this, thus less than one cent, count as none. This absorbs
// floating-point residue and keeps calculatePage1 from dividing by zero or by a tiny amount.
constexpr double kZeroTolerance = 0.009;

} // namespace

// Goes through the charts row by row, stores the totals of each chart after its sixth row, and
// adds up the 0% totals last. Blank rows need no special case: with all amounts at zero they give
// a zero gain and add nothing.
void TaxData_Sch1A::calculatePage1()
{
    for (GiftChart const &chart : kCharts) {
        // The sums start again at zero for each chart, so a repeated calculation replaces the old
        // totals instead of adding to them.
        double proceedsTotal = 0.0;
        double zeroRateTotal = 0.0;
        double halfRateTotal = 0.0;
        for (GiftRow const &row : chart.rows) {
            const double proceeds = (this->*row.proceeds).m_value;
            CFloatField &gain = this->*row.gain;
            CFloatField &zeroRate = this->*row.zeroRate;
            CFloatField &halfRate = this->*row.halfRate;
            // The gain may be negative. Proceeds of 1,000 with a cost base of 400 and outlays of
            // 100 give 500; proceeds of 0 with 400 and 20 give a loss of 420. It is stored first
            // because both branches below read it back from the field.
            gain = proceeds - (this->*row.costBase).m_value - (this->*row.outlays).m_value;
            if (std::fabs(proceeds) < kZeroTolerance) {
                // Nothing of the gift is eligible for the 0% rate: the whole gain or loss (as a
                // rule the loss of the cost base and outlays) is at the 50% rate.
                zeroRate.m_value = 0.0;
                // The loss of 420 from a gift without proceeds thus lands whole in column 8.
                halfRate = gain.m_value;
            } else {
                // The eligible share of the gain: the eligible amount over the proceeds, at most
                // all of it, so column 7 never goes beyond the gain nor column 8 below it.
                const double eligible = (this->*row.eligible).m_value;
                // With a gain of 500 on proceeds of 1,000, an eligible amount of 800 gives 500 *
                // 800 / 1,000 = 400. An eligible amount of 1,200 exceeds the proceeds, so the full
                // 500 goes to column 7. A loss is shared out in the same proportion.
                zeroRate = eligible > proceeds ? gain.m_value : gain.m_value * eligible / proceeds;
                // Column 8 is the remainder, not a second proportion, so that the two columns add
                // up to the gain: 500 - 400 = 100.
                halfRate = gain.m_value - zeroRate.m_value;
            }
            proceedsTotal += proceeds;
            zeroRateTotal += zeroRate.m_value;
            halfRateTotal += halfRate.m_value;
        }
        this->*chart.proceedsTotal = proceedsTotal;
        this->*chart.zeroRateTotal = zeroRateTotal;
        this->*chart.halfRateTotal = halfRateTotal;
    }
    // This has to follow the loop, which sets the three column 7 totals read here.
    fld_TotalPrd2 = fld_1512.m_value + fld_1522.m_value + fld_1532.m_value;
}

int TaxData_Sch1A::Calculate01()
{
    calculatePage1();
    return 0;
}

double TaxData_Sch1A::getAmtForSch1F1032() const
{
    // Columns 7 and 8 together make up the whole gain or loss of the share chart, with no
    // inclusion rate applied: 400 + 100 gives 500.
    return fld_1512.m_value + fld_share_col8_total.m_value;
}

double TaxData_Sch1A::getAmtForSch1F1042() const
{
    // The same sum for the bond chart; it is negative when losses outweigh gains.
    return fld_1522.m_value + fld_bond_col8_total.m_value;
}

double TaxData_Sch1A::getAmtForSch1F1052() const
{
    // The same sum for the land chart.
    return fld_1532.m_value + fld_land_col8_total.m_value;
}
