#include "sch8/TaxData_Sch8.h"

#include <algorithm>

int TaxData_Sch8::Calculate()
{
    // Part A: each line's slip amount and other amount, then the totals carried to the return.
    fld_8110 = fld_ws_8110_slip.m_value + fld_ws_8110_other.m_value;
    fld_8120 = fld_ws_8120_slip.m_value + fld_ws_8120_other.m_value;
    fld_after_8120 = fld_8110.m_value + fld_8120.m_value;
    fld_FrgnOtherInvInc = fld_ws_OtherFrgnInvInc_slip.m_value + fld_ws_OtherFrgnInvInc_other.m_value;
    fld_TotalFrnInvInc = fld_FrgnInterest.m_value + fld_FrgnOtherInvInc.m_value;
    fld_Interest = fld_ws_interest_fromslip.m_value + fld_ws_interest_other.m_value;
    fld_OtherInv = fld_ws_OtherOther_slip.m_value + fld_ws_OtherOther_1.m_value;
    fld_TotalOther = fld_Interest.m_value + fld_OtherDeposits.m_value + fld_Mortgages.m_value + fld_OtherDiv.m_value
                     + fld_OtherInv.m_value;
    fld_after_8190 = fld_8160.m_value + fld_8170.m_value + fld_8180.m_value + fld_8190.m_value;

    // Part B: the dividends the trust keeps are grossed up. Neither the amount not designated nor
    // the amount available for gross-up goes below 0, so a gross-up never lowers the income.
    fld_TotalEgblDiv.m_value = fld_8120.m_value;
    fld_EgblDivNotDsgn = std::max(0.0, fld_TotalEgblDiv.m_value - fld_EgblDivToBene.m_value);
    fld_EgblDivToGrossup = std::max(0.0, fld_EgblDivNotDsgn.m_value - fld_8239.m_value);
    fld_EgblDivGrossedup = fld_EgblDivToGrossup.m_value * kEligibleGrossUpRate;

    fld_NonEgblDiv.m_value = fld_8110.m_value;
    fld_NonEgblDivNotDsgn = std::max(0.0, fld_NonEgblDiv.m_value - fld_NonEgblDivToBene.m_value);
    fld_NonEgblDivToGrossup = std::max(0.0, fld_NonEgblDivNotDsgn.m_value - fld_8240.m_value);
    fld_NonEgblDivGrossedup = fld_NonEgblDivToGrossup.m_value * kNonEligibleGrossUpRate;

    fld_TotallDivGrossedup = fld_EgblDivGrossedup.m_value + fld_NonEgblDivGrossedup.m_value;
    return 0;
}
