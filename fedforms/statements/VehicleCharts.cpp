/*
 * Builds the fields of three vehicles and works out what each may deduct for its running costs.
 * Chart B yields the interest and Chart C the leasing cost; both write their result into Chart A,
 * which adds up the expenses and takes the business part. Chart A must therefore run last for a
 * vehicle, or it would total the previous run's interest and leasing. The charts share no state
 * between vehicles, and their results meet only in the returned sum.
 */
#include "statements/VehicleCharts.h"

#include "TaxDataForm.h"

#include <algorithm>

using statement_block::enrol;
using statement_block::numbered;
using statement_block::raiseToZero;

namespace {

constexpr double kListPriceFactor = 0.85;
constexpr double kDaysPerLeasingMonth = 30;

// Each name string must match its member and carry the vehicle number, since the vehicle pages
// bind their inputs by these names.
void enrolVehicle(CTaxData_Form *owner, VehicleChart &c, int v)
{
    enrol(owner, c.fld_chartA_1, numbered("fld_chartA_1_", v));
    enrol(owner, c.fld_chartA_2, numbered("fld_chartA_2_", v));
    enrol(owner, c.fld_chartA_3, numbered("fld_chartA_3_", v));
    enrol(owner, c.fld_chartA_4, numbered("fld_chartA_4_", v));
    enrol(owner, c.fld_chartA_5, numbered("fld_chartA_5_", v));
    enrol(owner, c.fld_chartA_6, numbered("fld_chartA_6_", v));
    enrol(owner, c.fld_chartA_7, numbered("fld_chartA_7_", v));
    enrol(owner, c.fld_chartA_8, numbered("fld_chartA_8_", v));
    enrol(owner, c.fld_chartA_eCar, numbered("fld_chartA_eCar_", v));
    enrol(owner, c.fld_chartA_9, numbered("fld_chartA_9_", v));
    enrol(owner, c.fld_chartA_9_desc, numbered("fld_chartA_9_desc_", v));
    enrol(owner, c.fld_chartA_10, numbered("fld_chartA_10_", v));
    enrol(owner, c.fld_chartA_10_desc, numbered("fld_chartA_10_desc_", v));
    enrol(owner, c.fld_chartA_TotalExp, numbered("fld_chartA_TotalExp_", v));
    enrol(owner, c.fld_chartA_BusiPart, numbered("fld_chartA_BusiPart_", v));
    enrol(owner, c.fld_chartA_13, numbered("fld_chartA_13_", v));
    enrol(owner, c.fld_chartA_14, numbered("fld_chartA_14_", v));
    enrol(owner, c.fld_chartA_AllowExp, numbered("fld_chartA_AllowExp_", v));
    enrol(owner, c.fld_chartB_a, numbered("fld_chartB_a_", v));
    enrol(owner, c.fld_chartB_b, numbered("fld_chartB_b_", v));
    enrol(owner, c.fld_chartB_b_a, numbered("fld_chartB_b_a_", v));
    enrol(owner, c.fld_chartB_b_b, numbered("fld_chartB_b_b_", v));
    enrol(owner, c.fld_chartB_c, numbered("fld_chartB_c_", v));
    enrol(owner, c.fld_ws_chartC_baseamt5, numbered("fld_ws_chartC_baseamt5_", v));
    enrol(owner, c.fld_ws_chartC_baseamt6, numbered("fld_ws_chartC_baseamt6_", v));
    enrol(owner, c.fld_ws_chartC_baseamt7, numbered("fld_ws_chartC_baseamt7_", v));
    enrol(owner, c.fld_chartC_1, numbered("fld_chartC_1_", v));
    enrol(owner, c.fld_chartC_2, numbered("fld_chartC_2_", v));
    enrol(owner, c.fld_chartC_3, numbered("fld_chartC_3_", v));
    enrol(owner, c.fld_chartC_4, numbered("fld_chartC_4_", v));
    enrol(owner, c.fld_GSTPSTHSTpercent, numbered("fld_GSTPSTHSTpercent_", v));
    enrol(owner, c.fld_chartC_5, numbered("fld_chartC_5_", v));
    enrol(owner, c.fld_chartC_5_a, numbered("fld_chartC_5_a_", v));
    enrol(owner, c.fld_chartC_6, numbered("fld_chartC_6_", v));
    enrol(owner, c.fld_chartC_6_a, numbered("fld_chartC_6_a_", v));
    enrol(owner, c.fld_chartC_6_b, numbered("fld_chartC_6_b_", v));
    enrol(owner, c.fld_chartC_7, numbered("fld_chartC_7_", v));
    enrol(owner, c.fld_chartC_8, numbered("fld_chartC_8_", v));
}

// Amount B is the per-day amount times the days; the available interest is the lesser of A and B.
void calculateChartB(VehicleChart &c)
{
    c.fld_chartB_b = c.fld_chartB_b_a.m_value * c.fld_chartB_b_b.m_value;
    c.fld_chartB_c.m_value = std::min(c.fld_chartB_a.m_value, c.fld_chartB_b.m_value);
    raiseToZero(c.fld_chartB_c);
    c.fld_chartA_4 = c.fld_chartB_c.m_value;
}

void calculateChartC(VehicleChart &c, ChartCLimits const &limits)
{
    // The rate is a percentage, so 13 gives a factor of 1.13.
    const double withTax = c.fld_GSTPSTHSTpercent.m_value / 100 + 1;

    c.fld_ws_chartC_baseamt5.m_value = limits.line5Base;
    c.fld_chartC_5_a.m_value = std::max(withTax * limits.line5Base, c.fld_chartC_4.m_value.value());
    c.fld_chartC_5 = c.fld_chartC_5_a.m_value * kListPriceFactor;

    c.fld_ws_chartC_baseamt6.m_value = limits.line6Base;
    c.fld_chartC_6_a = withTax * limits.line6Base * c.fld_chartC_3.m_value / kDaysPerLeasingMonth;
    c.fld_chartC_6_b.m_value = c.fld_chartC_2.m_value;
    c.fld_chartC_6 = c.fld_chartC_6_a.m_value - c.fld_chartC_2.m_value;

    c.fld_ws_chartC_baseamt7.m_value = limits.line7Base;
    // Line 5 is at least 85 % of the taxed base, so it is 0 only for a rate of -100 %.
    c.fld_chartC_7 = div(withTax * limits.line7Base * c.fld_chartC_1.m_value, c.fld_chartC_5.m_value, 0);

    c.fld_chartC_8.m_value = std::min(c.fld_chartC_6.m_value, c.fld_chartC_7.m_value);
    raiseToZero(c.fld_chartC_8);
    c.fld_chartA_8.m_value = c.fld_chartC_8.m_value;
}

void calculateChartA(VehicleChart &c)
{
    c.fld_chartA_TotalExp = c.fld_chartA_8.m_value + c.fld_chartA_3.m_value + c.fld_chartA_4.m_value
                            + c.fld_chartA_5.m_value + c.fld_chartA_6.m_value + c.fld_chartA_7.m_value
                            + c.fld_chartA_eCar.m_value + c.fld_chartA_9.m_value + c.fld_chartA_10.m_value;

    raiseToZero(c.fld_chartA_1);
    const double totalKm = c.fld_chartA_2.m_value;
    // Only a positive total can be divided by; with zero or negative kilometres the business part
    // is 0, and a negative entry is itself reset to 0.
    if (totalKm < 0) {
        c.fld_chartA_2.m_value = 0;
        c.fld_chartA_BusiPart.m_value = 0;
    } else if (totalKm > 0) {
        // Business kilometres above the total count as the total: the car cannot be used more
        // than wholly for the business.
        const double businessKm = std::min(c.fld_chartA_1.m_value.value(), totalKm);
        // For 6,000 business kilometres out of 20,000 and expenses of 9,000, the business part is
        // 2,700.
        c.fld_chartA_BusiPart = businessKm / totalKm * c.fld_chartA_TotalExp.m_value;
    } else {
        c.fld_chartA_BusiPart.m_value = 0;
    }

    // Parking and supplementary insurance are added after the proportion, so they count in full,
    // even when no kilometres are entered.
    c.fld_chartA_AllowExp = c.fld_chartA_BusiPart.m_value + c.fld_chartA_13.m_value + c.fld_chartA_14.m_value;
}

} // namespace

VehicleCharts::VehicleCharts(CTaxData_Form *owner, VehicleChartsStart const &start)
{
    for (int v = 1; v <= kVehicles; ++v) {
        VehicleChart &c = vehicle(v);
        c.fld_ws_chartC_baseamt5.m_value = start.baseAmounts.line5Base;
        c.fld_ws_chartC_baseamt6.m_value = start.baseAmounts.line6Base;
        c.fld_ws_chartC_baseamt7.m_value = start.baseAmounts.line7Base;
        c.fld_GSTPSTHSTpercent.m_value = start.salesTaxRate;
        enrolVehicle(owner, c, v);
    }
    // Old names lead to vehicle 1 only: "fld_chartA_9" is registered as the former name of
    // "fld_chartA_9_1".
    for (char const *line : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "13", "14"}) {
        const std::string former = std::string("fld_chartA_") + line;
        owner->addFieldOldName((former + "_1").c_str(), former.c_str());
    }
}

// Keep this list in step with the chart functions: a line they set but this omits would stay
// editable and lose what is typed at the next run. Kilometres are left out although a negative
// entry is corrected, because the user types them. The pointers lead into this object's own array
// and are valid only as long as it lives.
std::vector<CField *> VehicleCharts::calculatedLines()
{
    std::vector<CField *> lines;
    for (VehicleChart &c : vehicles) {
        lines.insert(lines.end(),
                     {&c.fld_chartA_4, &c.fld_chartA_8, &c.fld_chartA_TotalExp, &c.fld_chartA_BusiPart,
                      &c.fld_chartA_AllowExp, &c.fld_chartB_b, &c.fld_chartB_c, &c.fld_ws_chartC_baseamt5,
                      &c.fld_ws_chartC_baseamt6, &c.fld_ws_chartC_baseamt7, &c.fld_chartC_5, &c.fld_chartC_5_a,
                      &c.fld_chartC_6, &c.fld_chartC_6_a, &c.fld_chartC_6_b, &c.fld_chartC_7, &c.fld_chartC_8});
    }
    return lines;
}

double calculateVehicles(VehicleCharts &charts, ChartCLimits const &limits)
{
    double allowable = 0;
    for (VehicleChart &c : charts.vehicles) {
        calculateChartB(c);
        calculateChartC(c, limits);
        calculateChartA(c);
        allowable += c.fld_chartA_AllowExp.m_value;
    }
    return allowable;
}
