/*
 * Nets cumulative investment expenses against cumulative investment income, each total being
 * stored before the next one reads it, so the order of the statements matters.
 */
#include "sch4/TaxData_Sch4.h"

#include <algorithm>

int TaxData_Sch4::Calculate()
{
    // Investment expenses.
    fld_investmentSubtotal = std::max(0.0, fld_investmentNetLossOther.m_value - fld_amtLine9Sch3.m_value);
    fld_4112 = (fld_CarryCharge.m_value + fld_4020.m_value + fld_4030.m_value + fld_4040.m_value + fld_4050.m_value
                + fld_investmentNetRentalLoss.m_value + fld_4070.m_value + fld_4080.m_value)
               + fld_investmentSubtotal.m_value;
    fld_4140 = fld_4112.m_value + fld_4130.m_value;
    // Copied here so that page 2 opens with the figure just computed.
    fld_temp4140.m_value = fld_4140.m_value;

    // Investment income.
    fld_taxableFromEligible = fld_line2Sch8.m_value * kEligibleGrossUpFactor;
    fld_taxableNoneEligible = fld_line1Sch8.m_value * kNonEligibleGrossUpFactor;
    fld_Subtotal = std::max(0.0, fld_taxableCC.m_value - fld_amtLine6Sch3.m_value);
    fld_4300 = (fld_taxableFromEligible.m_value + fld_taxableNoneEligible.m_value + fld_foreignInvestment.m_value
                + fld_otherInvestment.m_value + fld_netRental.m_value + fld_4250.m_value + fld_4260.m_value)
               + fld_Subtotal.m_value;
    fld_4320 = fld_4300.m_value + fld_4310.m_value;

    // Expenses of 5,000 against income of 3,200 give 1,800; the other way round gives 0, not a
    // negative loss.
    fld_4330 = std::max(0.0, fld_4140.m_value - fld_4320.m_value);
    return 0;
}
