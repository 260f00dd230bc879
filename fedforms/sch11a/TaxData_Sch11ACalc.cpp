#include "sch11a/TaxData_Sch11A.h"

#include "FieldRounding.h"

#include <algorithm>

int TaxData_Sch11A::Calculate()
{
    // Eligible amount of charitable donations (lines 1 to 5).
    const double donations = fld_11126.m_value + fld_11127.m_value + fld_11128.m_value;
    if (fld_11129.m_value > donations + fld_11122.m_value)
        fld_11129.m_value = donations + fld_11122.m_value;
    fld_11121 = donations - fld_11117.m_value;

    // Limit of 75% of net income, raised by lines 7 and 8 (up to net income) only when needed.
    fld_75PcntNetInc = fld_NetInc.m_value * kNetIncomeLimitRate;
    if (fld_75PcntNetInc.m_value - fld_11121.m_value >= kAmountZeroTolerance) {
        fld_11123.m_value = 0.0;
        fld_11124.m_value = 0.0;
        fld_after_11124.m_value = 0.0;
        fld_AllowableDonAmt.m_value = fld_11121.m_value;
    } else {
        double limit = fld_75PcntNetInc.m_value + fld_11123.m_value + fld_11124.m_value;
        if (fld_NetInc.m_value < limit)
            limit = fld_NetInc.m_value;
        fld_after_11124.m_value = limit;
        fld_AllowableDonAmt.m_value = std::min(fld_11121.m_value.value(), limit);
    }

    // Total donations and gifts (line 13) and the amount claimed (line 14).
    fld_TotalDonAmt = fld_AllowableDonAmt.m_value + fld_11122.m_value - fld_11118.m_value;
    if (fld_TotalDonAmt.m_value < 0.0)
        fld_TotalDonAmt.m_value = 0.0;
    if (fld_11125.m_value > fld_TotalDonAmt.m_value)
        fld_11125.m_value = fld_TotalDonAmt.m_value;
    if (fld_11119.m_value > fld_11125.m_value)
        fld_11119.m_value = fld_11125.m_value;

    fld_200orless.m_value = fld_11125.m_value >= kFirstDonations ? kFirstDonations : fld_11125.m_value;
    fld_after_200orless = fld_11125.m_value - fld_200orless.m_value;

    // The part above 200 at 33% as far as taxable income exceeds the threshold (for a graduated
    // rate estate or qualified disability trust; any other trust has all of it but the ecological
    // gifts at 33%), the rest at 29%.
    if (m_bGraduated && kIncomeThreshold - fld_TaxInc.m_value >= kAmountZeroTolerance) {
        fld_after_200orless_1.m_value = 0.0;
        fld_11119_1.m_value = 0.0;
        fld_sub_1.m_value = 0.0;
        fld_line23.m_value = 0.0;
        fld_Pcnt33Amt.m_value = 0.0;
        fld_Pcnt33Credit = 0.0;
        fld_Pcnt29Amt.m_value = fld_after_200orless.m_value;
        fld_Pcnt29Credit = fld_Pcnt29Amt.m_value * kMiddleRate;
    } else {
        fld_after_200orless_1.m_value = fld_after_200orless.m_value;
        fld_11119_1.m_value = fld_11119.m_value;
        fld_sub_1 = fld_after_200orless_1.m_value - fld_11119_1.m_value;
        if (fld_sub_1.m_value < 0.0)
            fld_sub_1.m_value = 0.0;
        fld_line23 = fld_TaxInc.m_value - kIncomeThreshold;
        if (fld_line23.m_value < 0.0)
            fld_line23.m_value = 0.0;
        fld_Pcnt33Amt.m_value = fld_sub_1.m_value;
        if (m_bGraduated && fld_sub_1.m_value > fld_line23.m_value)
            fld_Pcnt33Amt.m_value = fld_line23.m_value;
        fld_Pcnt33Credit = fld_Pcnt33Amt.m_value * kTopRate;
        fld_Pcnt29Amt = fld_after_200orless.m_value - fld_Pcnt33Amt.m_value;
        if (fld_Pcnt29Amt.m_value < 0.0) {
            fld_Pcnt29Amt.m_value = 0.0;
            fld_Pcnt29Credit = 0.0;
        } else {
            fld_Pcnt29Credit = fld_Pcnt29Amt.m_value * kMiddleRate;
        }
    }

    fld_Pcnt15Amt.m_value = fld_200orless.m_value;
    fld_Pcnt15Credit = fld_200orless.m_value * kLowestRate;
    fld_11120 = fld_Pcnt33Credit.m_value + fld_Pcnt29Credit.m_value + fld_Pcnt15Credit.m_value;
    return 0;
}
