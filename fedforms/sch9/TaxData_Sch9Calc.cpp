#include "sch9/TaxData_Sch9.h"

#include "t3ret/SlipTotals.h"
#include "t3ret/TaxData_T3Ret.h"

void TaxData_Sch9::copySlipCalcAmount(STRU_SLIPDATA_CALCULATION const &slips, TaxData_T3Ret *t3ret)
{
    m_slipForeignNonBusIncome = slips.t3_box25_total + slips.t5_box15_total;
    m_slipForeignNonBusTaxPaid = slips.t3_box34_total + slips.t5_box16_total;
    m_slipForeignBusIncome = slips.t3_box24_total;
    m_slipForeignBusTaxPaid = slips.t3_box33_total;
    m_slipCostBaseAdjustment = slips.t3_box42_total;
    m_pT3Ret = t3ret;
}

void TaxData_Sch9::autoSetAllAllocation()
{
    // Without a recalculation since the schedule was made there is nothing to allocate from.
    TaxData_T3Ret const *t3 = m_pT3Ret.data();
    if (!t3)
        return;
    fld_9211.m_value = t3->fld_taxable_capgain.m_value;
    fld_9231.m_value = t3->fld_noneligible_div.m_value;
    fld_9261.m_value = t3->fld_other_inv.m_value;
    // Eligible dividends: the total less the other dividends. Negative when the return's lines
    // disagree; the next correction makes it 0.
    fld_9491.m_value = t3->fld_total_div.m_value - t3->fld_noneligible_div.m_value;
    fld_9251.m_value = m_slipForeignNonBusIncome;
    fld_9341.m_value = m_slipForeignNonBusTaxPaid;
    fld_9241.m_value = m_slipForeignBusIncome;
    fld_9331.m_value = m_slipForeignBusTaxPaid;
    fld_9551.m_value = m_slipCostBaseAdjustment;
}

int TaxData_Sch9::Calculate()
{
    fld_total_A_resident = fld_9211.m_value + fld_9221.m_value + fld_9231.m_value + fld_9241.m_value
                           + fld_9251.m_value + fld_9261.m_value + fld_9491.m_value;
    fld_total_A_nonresident = fld_9212.m_value + fld_9222.m_value + fld_9232.m_value + fld_9242.m_value
                              + fld_9252.m_value + fld_9262.m_value + fld_9492.m_value;
    // Lump-sum pension income (line 922) cannot be designated by preferred beneficiary election.
    fld_total_A_elect = fld_9213.m_value + fld_9233.m_value + fld_9243.m_value + fld_9253.m_value
                        + fld_9263.m_value + fld_9493.m_value;

    // Each product works from the stored, already rounded, amount it multiplies.
    if (!fld_overwrite_9511.m_value) {
        fld_9321 = fld_9231.m_value * kNonEligibleGrossUp;
        fld_9391 = fld_9321.m_value * kNonEligibleCreditRate;
        fld_9501 = fld_9491.m_value * kEligibleGrossUp;
        fld_9511 = fld_9501.m_value * kEligibleCreditRate;
    }
    // Column 3's taxable amounts are typed; only their credits are worked out.
    fld_9393 = fld_9323.m_value * kNonEligibleCreditRate;
    fld_9513 = fld_9503.m_value * kEligibleCreditRate;
    return 0;
}

double TaxData_Sch9::getRowAmount(int row, int /*column*/) const
{
    switch (row) {
    case 921:
        return fld_9211.m_value + fld_9212.m_value + fld_9213.m_value;
    case 923:
        return fld_9231.m_value + fld_9232.m_value + fld_9233.m_value;
    case 949:
        return fld_9491.m_value + fld_9492.m_value + fld_9493.m_value;
    case 471:
        return fld_total_A_resident.m_value + fld_total_A_nonresident.m_value + fld_total_A_elect.m_value;
    default:
        return 0.0;
    }
}
