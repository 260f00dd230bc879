// What each received slip adds to the slip totals: its claimed amounts, in Canadian dollars and
// for the trust's share, by the line or schedule that takes them. A T5013 slip claims its
// percentage of each box; the pension and other-income slips are taken in full. A slip whose
// income is exempt under the Indian Act gives only its tax deducted; T4NR slips and plain-text
// documents give nothing.
//
// An amount already reported on a business statement (T3 box 26 marked as included in a T2125,
// T5 royalties from the recipient's own work or invention) stays out of the investment income.
// Boxes that are parts or consequences of other boxes (the taxable amounts and credits of
// dividends, T3 boxes 30, 31, 35, 37, 38, T5 boxes 11, 12, 25, 26) feed no total.
#include "calc/RecalcSteps.h"

#include "slips/received/TaxData_Slip_T3.h"
#include "slips/received/TaxData_Slip_T4A.h"
#include "slips/received/TaxData_Slip_T4AP.h"
#include "slips/received/TaxData_Slip_T4RIF.h"
#include "slips/received/TaxData_Slip_T5.h"
#include "slips/received/TaxData_Slip_T5013.h"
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

void addSlipToTotals(TaxData_Slip_T5013 const &slip, STRU_SLIPDATA_CALCULATION &totals)
{
    const bool foreign = slip.box_m_isForeignSlip.m_value;
    const double box146 = slip.claimOf(slip.box_146);
    totals.sch8_line1_nonEligibleDividends += slip.claimOf(slip.box_129);
    totals.sch8_line2_eligibleDividends += slip.claimOf(slip.box_132);
    totals.sch8_line5_otherForeignIncome += slip.claimOf(slip.box_135) + (foreign ? box146 : 0.0);
    totals.sch8_line7_interest += slip.claimOf(slip.box_128);
    if (!foreign)
        totals.sch8_line11_otherIncome += box146;
    totals.sch8_line16_carryingCharges += slip.claimOf(slip.box_210);
    totals.sch8_line16_otherCarryingCharges += slip.claimOf(slip.box_145);
    totals.t5013_box135_total += slip.claimOf(slip.box_135);
    if (foreign)
        totals.t5013_box146_foreign_total += box146;
    totals.t5013_box171_total += slip.claimOf(slip.box_171);
    totals.t5013_box172_total += slip.claimOf(slip.box_172);
    totals.capitalGainsT5T5013T4PS += slip.claimOf(slip.box_151);
    totals.otherIncome += slip.claimOf(slip.box_114);
    totals.taxDeducted += slip.claimOf(slip.box_168);
}

void addSlipToTotals(CSlipData_T4AP const &slip, STRU_SLIPDATA_CALCULATION &totals)
{
    // Income exempt under the Indian Act gives only its tax deducted.
    if (!slip.box_IsIndian.m_value)
        totals.otherIncome += slip.box_20.m_value;
    totals.taxDeducted += slip.box_22.m_value;
}

void addSlipToTotals(TaxData_Slip_T4A const &slip, STRU_SLIPDATA_CALCULATION &totals)
{
    // Boxes 20 and 48 are claimed through the commission and business statements.
    if (!slip.box_isIndian.m_value) {
        totals.otherIncome += slip.box_16.m_value + slip.box_18.m_value + slip.box_24.m_value + slip.box_106.m_value
                              + slip.box_107.m_value + slip.box_109.m_value + slip.scholarshipIncome();
        if (!slip.box_28_included.m_value)
            totals.otherIncome += slip.box_28.m_value;
    }
    if (!slip.box_not_5345.m_value)
        totals.taxDeducted += slip.box_22.m_value;
}

void addSlipToTotals(TaxData_Slip_T4RIF const &slip, STRU_SLIPDATA_CALCULATION &totals)
{
    totals.otherIncome += slip.box_16.m_value + slip.box_18.m_value + slip.box_20.m_value + slip.box_22.m_value;
    totals.taxDeducted += slip.box_28.m_value;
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
    case SLIP_T4A:
        addSlipToTotals(static_cast<TaxData_Slip_T4A const &>(slip), totals);
        break;
    case SLIP_T4AP:
        addSlipToTotals(static_cast<CSlipData_T4AP const &>(slip), totals);
        break;
    case SLIP_T4RIF:
        addSlipToTotals(static_cast<TaxData_Slip_T4RIF const &>(slip), totals);
        break;
    case SLIP_T5013:
        addSlipToTotals(static_cast<TaxData_Slip_T5013 const &>(slip), totals);
        break;
    default:
        break;
    }
}
