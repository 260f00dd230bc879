#pragma once

#include "fedforms_global.h"

#include "statements/StatementBlock.h"

#include "Fields.h"

#include <array>
#include <vector>

class CTaxData_Form;

// The dollar limits of Chart C (leasing costs) for vehicles leased in the year, before sales tax.
struct ChartCLimits {
    double line5Base; // the capital cost ceiling grossed up by 85 %, whole dollars
    double line6Base; // the monthly leasing limit, per 30 days
    double line7Base; // the capital cost ceiling
};

// 2025: capital cost ceiling 38,000, leasing limit 1,100 a month; 38,000 / 0.85 = 44,706. The
// interest limit (350 a month) is the per-day factor the user types in Chart B; the zero-emission
// ceiling (61,000) applies to the cost entered in class 54 and enters no chart.
constexpr ChartCLimits kChartCLimits2025{44706, 1100, 38000};

// The values the owner gives the Chart C base amounts and the sales tax rate (a percentage field,
// so 13 means 13 %) of each vehicle when it builds the statement.
struct VehicleChartsStart {
    ChartCLimits baseAmounts{0, 0, 0};
    double salesTaxRate = 0;
};

// The 38 fields of one vehicle's Charts A, B and C, in the statement's order. The members carry
// the field names without the vehicle number: fld_chartC_8 is "fld_chartC_8_"V of vehicle V.
struct FEDFORMS_EXPORT VehicleChart {
    // Chart A, motor-vehicle expenses.
    CFloatField fld_chartA_1{0.0, 0};         // kilometres driven to earn business income
    CFloatField fld_chartA_2{0.0, 0};         // total kilometres driven
    CFloatField fld_chartA_3{0.0, 0};         // fuel and oil
    CFloatField fld_chartA_4{0.0, 0};         // interest, from Chart B
    CFloatField fld_chartA_5{0.0, 0};         // insurance
    CFloatField fld_chartA_6{0.0, 0};         // licence and registration
    CFloatField fld_chartA_7{0.0, 0};         // maintenance and repairs
    CFloatField fld_chartA_8{0.0, 0};         // leasing, from Chart C
    CFloatField fld_chartA_eCar{0.0, 0};      // electricity for zero-emission vehicles
    CFloatField fld_chartA_9{0.0, 0};         // other expense
    CStringField fld_chartA_9_desc{0, "", 80, kFieldFirstArchiveVersion};
    CFloatField fld_chartA_10{0.0, 0};        // other expense
    CStringField fld_chartA_10_desc{0, "", 80, kFieldFirstArchiveVersion};
    CFloatField fld_chartA_TotalExp{0.0, 0};  // total expenses
    CFloatField fld_chartA_BusiPart{0.0, 0};  // business-use part
    CFloatField fld_chartA_13{0.0, 0};        // business parking fees
    CFloatField fld_chartA_14{0.0, 0};        // supplementary business insurance
    CFloatField fld_chartA_AllowExp{0.0, 0};  // allowable expenses
    // Chart B, available interest.
    CFloatField fld_chartB_a{0.0, 0};         // amount A: interest paid or payable
    CFloatField fld_chartB_b{0.0, 0};         // amount B = per-day amount x days
    CFloatField fld_chartB_b_a{0.0, 0};       // per-day amount
    CFloatField fld_chartB_b_b{0.0, 0};       // days
    CFloatField fld_chartB_c{0.0, 0};         // the lesser of A and B
    // Chart C, eligible leasing cost.
    CFloatField fld_ws_chartC_baseamt5{0.0, 0};
    CFloatField fld_ws_chartC_baseamt6{0.0, 0};
    CFloatField fld_ws_chartC_baseamt7{0.0, 0};
    CFloatField fld_chartC_1{0.0, 0};         // lease charges in the fiscal period
    CFloatField fld_chartC_2{0.0, 0};         // lease payments deducted before it
    CFloatField fld_chartC_3{0.0, 0};         // days leased in this and earlier periods
    CFloatField fld_chartC_4{0.0, 0};         // manufacturer's list price
    CPercentField fld_GSTPSTHSTpercent{0.0, 0, false, kFieldFirstArchiveVersion};
    CFloatField fld_chartC_5{0.0, 0};         // 85 % of line 5 before the factor
    CFloatField fld_chartC_5_a{0.0, 0};       // the greater of the list price and the taxed base
    CFloatField fld_chartC_6{0.0, 0};
    CFloatField fld_chartC_6_a{0.0, 0};
    CFloatField fld_chartC_6_b{0.0, 0};
    CFloatField fld_chartC_7{0.0, 0};
    CFloatField fld_chartC_8{0.0, 0};         // eligible leasing cost
};

// The three vehicles of the business, farming and fishing statements, 38 fields each, vehicle by
// vehicle. The constructor registers the twelve former names of vehicle 1, from the time the
// statements held one vehicle: fld_chartA_1 ... fld_chartA_10, fld_chartA_13 and fld_chartA_14.
class FEDFORMS_EXPORT VehicleCharts
{
public:
    static constexpr int kVehicles = 3;

    VehicleCharts(CTaxData_Form *owner, VehicleChartsStart const &start);

    VehicleCharts(VehicleCharts const &) = delete;
    VehicleCharts &operator=(VehicleCharts const &) = delete;

    // Vehicle v, 1 to 3.
    VehicleChart &vehicle(int v) { return vehicles[v - 1]; }
    VehicleChart const &vehicle(int v) const { return vehicles[v - 1]; }

    // The fields the calculation sets on every run: a page shows them read-only (the pages show
    // no base amount at all).
    std::vector<CField *> calculatedLines();

    std::array<VehicleChart, kVehicles> vehicles;
};

// Charts B, C and A of each vehicle in turn, with the year's Chart C limits (stored in the base
// amount fields on every run). Business kilometres above the total count as the total. Returns
// the sum of the three vehicles' allowable expenses, unrounded.
FEDFORMS_EXPORT double calculateVehicles(VehicleCharts &charts,
                                         ChartCLimits const &limits = kChartCLimits2025);
