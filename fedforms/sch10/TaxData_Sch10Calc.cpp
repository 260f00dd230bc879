#include "sch10/TaxData_Sch10.h"

#include "FieldRounding.h"

#include <algorithm>

// Every result goes through the amount assignment (cents), and every later line reads the
// rounded result of an earlier one.
int TaxData_Sch10::Calculate01()
{
    // Part A: specified income, the amounts allocated to beneficiaries, and the Part XII.2 tax on
    // the lesser of the two with its refundable credit.
    fld_TotalIncome = fld_10010.m_value + fld_10020.m_value + fld_10030.m_value + fld_10040.m_value + fld_10050.m_value;
    fld_Subtotal_1 = fld_ResBeneficiaries.m_value + fld_NonResBeneficiaries.m_value;
    fld_b4Rate40Pcnt = std::min(fld_TotalIncome.m_value, fld_Adjusted.m_value);
    fld_TaxPayable = fld_b4Rate40Pcnt.m_value * kPartXII2TaxRate;
    // The tax's share of the income allocated to designated beneficiaries; none without a divisor.
    fld_Line13 = div(fld_TaxPayable.m_value * fld_IncAllocBene.m_value, fld_FromLine11.m_value, 0.0);
    fld_Credit = fld_TaxPayable.m_value - fld_Line13.m_value;

    // Part B: the amount subject to Part XIII tax, the tax still due, and the mutual fund trust's
    // capital gains distributions not subject to Part XIII tax and its TCP gains distributions.
    fld_NonResTaxableAmt = fld_after10210.m_value - fld_SubtotalB.m_value + fld_NonResDistGains.m_value;
    fld_10280 = fld_NonResTaxPayable.m_value - fld_NonResRemitted.m_value;
    fld_TCCDesignated_2 = fld_TCCDesignated.m_value;
    fld_NonResTCPGains_1 = fld_NonResTCPGains.m_value;
    fld_Line42 = fld_NonResTCPGains_1.m_value * 0.5;
    fld_NonResCCPart8 = fld_TCCDesignated_2.m_value - fld_Line42.m_value;
    fld_TCPBalanceAgain = fld_TCPBalance.m_value;
    fld_TCCDesignatedAll_1 = fld_TCCDesignatedAll.m_value;
    fld_Line45 = fld_TCCDesignatedAll_1.m_value * 2.0;
    fld_TCPGainsAll = std::max(0.0, std::min(fld_TCPBalanceAgain.m_value.value(), fld_Line45.m_value.value()));

    // Part C: the Part II.2 tax on the equity repurchased net of what was issued.
    fld_10310 = fld_10310_A.m_value - fld_10310_B.m_value;
    if (fld_10310.m_value < 0.0)
        fld_10310.m_value = 0.0;
    fld_after_10310 = fld_10310.m_value + fld_10300.m_value;
    fld_10320 = fld_10320_C.m_value + fld_10320_D.m_value;
    fld_after_10320 = fld_after_10310.m_value - fld_10320.m_value;
    if (fld_after_10320.m_value < 0.0) {
        fld_after_10320.m_value = 0.0;
        fld_Part2_2Tax = 0.0;
    } else {
        fld_Part2_2Tax = fld_after_10320.m_value * kPartII2TaxRate;
    }
    return 0;
}
