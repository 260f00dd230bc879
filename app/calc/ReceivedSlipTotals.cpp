// What each received slip adds to the slip totals: its claimed amounts, in Canadian dollars and
// for the trust's share, by the line or schedule that takes them.
//
// An amount already reported on a business statement (T3 box 26 marked as included in a T2125,
// T5 royalties from the recipient's own work or invention) stays out of the investment income.
// Boxes that are parts or consequences of other boxes (the taxable amounts and credits of
// dividends, T3 boxes 30, 31, 35, 37, 38, T5 boxes 11, 12, 25, 26) feed no total.
#include "calc/RecalcSteps.h"

#include "slips/received/TaxData_Slip_T3.h"
#include "slips/received/TaxData_Slip_T5.h"
#include "t3ret/SlipTotals.h"

void addSlipToTotals(TaxData_Slip_T3 const &slip, STRU_SLIPDATA_CALCULATION &totals)
{
    totals.sch8_line1_nonEligibleDividends += slip.box_23_percent.m_value;
    totals.sch8_line2_eligibleDividends += slip.box_49_percent.m_value;
    totals.sch8_line5_otherForeignIncome += slip.box_25_percent.m_value;
    if (!slip.box_26_T2125.m_value)
        totals.sch8_line11_otherIncome += slip.box_26_percent.m_value;
    totals.t3_box24_total += slip.box_24_percent.m_value;
    totals.t3_box25_total += slip.box_25_percent.m_value;
    totals.t3_box33_total += slip.box_33_percent.m_value;
    totals.t3_box34_total += slip.box_34_percent.m_value;
    totals.t3_box42_total += slip.box_42_percent.m_value;
    totals.capitalGainsT3 += slip.box_21_percent.m_value;
    totals.otherIncome += slip.box_22_percent.m_value;
}

void addSlipToTotals(TaxData_Slip_T5 const &slip, STRU_SLIPDATA_CALCULATION &totals)
{
    totals.sch8_line1_nonEligibleDividends += slip.box_10_percent.m_value;
    totals.sch8_line2_eligibleDividends += slip.box_24_percent.m_value;
    totals.sch8_line5_otherForeignIncome += slip.box_15_percent.m_value;
    totals.sch8_line7_interest += slip.box_13_percent.m_value;
    totals.sch8_line11_otherIncome += slip.box_14_percent.m_value + slip.box_19_percent.m_value;
    if (!slip.box_17_workorinvention.m_value)
        totals.sch8_line11_otherIncome += slip.box_17_percent.m_value;
    totals.t5_box15_total += slip.box_15_percent.m_value;
    totals.t5_box16_total += slip.box_16_percent.m_value;
    totals.capitalGainsT5T5013T4PS += slip.box_18_percent.m_value;
}

void addReceivedSlipToTotals(CTaxData_Form const &slip, STRU_SLIPDATA_CALCULATION &totals)
{
    // The slip factory makes every slip of a type with one class.
    switch (slip.getSlipID()) {
    case SLIP_T3:
        addSlipToTotals(static_cast<TaxData_Slip_T3 const &>(slip), totals);
        break;
    case SLIP_T5:
        addSlipToTotals(static_cast<TaxData_Slip_T5 const &>(slip), totals);
        break;
    default:
        break;
    }
}
