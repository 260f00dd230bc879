#include "t1098/TaxData_T1098.h"

#include <algorithm>

namespace {

// Holds pointers to members, not values: a row names fields of whichever form object it is applied
// to with this->*, which lets the table be constexpr and shared by all instances.
struct Part1Row {
    CFloatField TaxData_T1098::*capitalCost;      // F
    CFloatField TaxData_T1098::*assistanceRepaid; // H
    CFloatField TaxData_T1098::*eligible;         // I
    CFloatField TaxData_T1098::*percentage;       // J, 30 for 30%
    CFloatField TaxData_T1098::*credit;           // L
};

// Columns F, H, I, J and L of the properties of Part 1.
constexpr Part1Row kPart1Rows[] = {
    {&TaxData_T1098::fld_cap_cost_1, &TaxData_T1098::fld_asst_repaid_1, &TaxData_T1098::fld_eligible_amt_1,
     &TaxData_T1098::fld_spec_pct_1, &TaxData_T1098::fld_itc_amt_1},
    {&TaxData_T1098::fld_cap_cost_2, &TaxData_T1098::fld_asst_repaid_2, &TaxData_T1098::fld_eligible_amt_2,
     &TaxData_T1098::fld_spec_pct_2, &TaxData_T1098::fld_itc_amt_2},
    {&TaxData_T1098::fld_cap_cost_3, &TaxData_T1098::fld_asst_repaid_3, &TaxData_T1098::fld_eligible_amt_3,
     &TaxData_T1098::fld_spec_pct_3, &TaxData_T1098::fld_itc_amt_3},
    {&TaxData_T1098::fld_cap_cost_4, &TaxData_T1098::fld_asst_repaid_4, &TaxData_T1098::fld_eligible_amt_4,
     &TaxData_T1098::fld_spec_pct_4, &TaxData_T1098::fld_itc_amt_4},
    {&TaxData_T1098::fld_cap_cost_5, &TaxData_T1098::fld_asst_repaid_5, &TaxData_T1098::fld_eligible_amt_5,
     &TaxData_T1098::fld_spec_pct_5, &TaxData_T1098::fld_itc_amt_5},
    {&TaxData_T1098::fld_cap_cost_6, &TaxData_T1098::fld_asst_repaid_6, &TaxData_T1098::fld_eligible_amt_6,
     &TaxData_T1098::fld_spec_pct_6, &TaxData_T1098::fld_itc_amt_6},
    {&TaxData_T1098::fld_cap_cost_7, &TaxData_T1098::fld_asst_repaid_7, &TaxData_T1098::fld_eligible_amt_7,
     &TaxData_T1098::fld_spec_pct_7, &TaxData_T1098::fld_itc_amt_7},
    {&TaxData_T1098::fld_cap_cost_8, &TaxData_T1098::fld_asst_repaid_8, &TaxData_T1098::fld_eligible_amt_8,
     &TaxData_T1098::fld_spec_pct_8, &TaxData_T1098::fld_itc_amt_8},
    {&TaxData_T1098::fld_cap_cost_9, &TaxData_T1098::fld_asst_repaid_9, &TaxData_T1098::fld_eligible_amt_9,
     &TaxData_T1098::fld_spec_pct_9, &TaxData_T1098::fld_itc_amt_9},
    {&TaxData_T1098::fld_cap_cost_10, &TaxData_T1098::fld_asst_repaid_10, &TaxData_T1098::fld_eligible_amt_10,
     &TaxData_T1098::fld_spec_pct_10, &TaxData_T1098::fld_itc_amt_10},
};

// Column I of the properties of Part 2.
constexpr CFloatField TaxData_T1098::*kPart2Recaptures[] = {
    &TaxData_T1098::fld_p2_recapture_1, &TaxData_T1098::fld_p2_recapture_2,
    &TaxData_T1098::fld_p2_recapture_3, &TaxData_T1098::fld_p2_recapture_4,
    &TaxData_T1098::fld_p2_recapture_5, &TaxData_T1098::fld_p2_recapture_6,
    &TaxData_T1098::fld_p2_recapture_7, &TaxData_T1098::fld_p2_recapture_8,
    &TaxData_T1098::fld_p2_recapture_9, &TaxData_T1098::fld_p2_recapture_10,
};

} // namespace

int TaxData_T1098::Calculate()
{
    long double creditTotal = 0.0L;
    for (Part1Row const &row : kPart1Rows) {
        CFloatField &eligible = this->*row.eligible;
        // Assistance above the capital cost leaves nothing eligible: no row reduces the credit.
        eligible = std::max(0.0, (this->*row.capitalCost).m_value - (this->*row.assistanceRepaid).m_value);
        CFloatField &credit = this->*row.credit;
        credit = eligible.m_value * (this->*row.percentage).m_value / 100.0;
        // Adds the value read back from the field, so the total agrees with the column as stored.
        creditTotal += credit.m_value;
    }
    fld_p1_line1 = double(creditTotal);

    long double recaptureTotal = 0.0L;
    // Amounts are added as they stand, without the floor at zero that Part 1 applies to its rows.
    for (CFloatField TaxData_T1098::*recapture : kPart2Recaptures)
        recaptureTotal += (this->*recapture).m_value;
    fld_p2_line1 = double(recaptureTotal);

    // The cast on the first operand makes the whole addition long double; the result is narrowed
    // once, on storing.
    fld_8884 = double((long double)fld_p1_line1.m_value + fld_p1_line2.m_value);
    fld_8885 = double((long double)fld_p2_line1.m_value + fld_p2_line2.m_value);
    return 0;
}
