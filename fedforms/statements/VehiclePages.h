#pragma once

#include "statements/StatementPage.h"

namespace Ui {
class TaxForm_T2125_New_Vehicle01;
class TaxForm_T2125_New_Vehicle02;
class TaxForm_T2125_New_Vehicle03;
} // namespace Ui

// The motor-vehicle pages of the business, farming and fishing statements, one per vehicle, each
// showing the vehicle's Charts A, B and C. Whatever statement makes them, they bind the fields of
// their vehicle (fld_chartA_1_2 ... fld_chartC_8_2 for vehicle 2) and show the amounts the
// statement's calculation fills read-only. The owner lists their makers with
// appendVehiclePageMakers in "statements/VehicleLayouts.h".
using TaxForm_T2125_New_Vehicle01 = StatementPage<Ui::TaxForm_T2125_New_Vehicle01>;
using TaxForm_T2125_New_Vehicle02 = StatementPage<Ui::TaxForm_T2125_New_Vehicle02>;
using TaxForm_T2125_New_Vehicle03 = StatementPage<Ui::TaxForm_T2125_New_Vehicle03>;
