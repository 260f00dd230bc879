// The T3-RCA return's arithmetic, its result line and the form's rates. "Set" stores through the
// amount assignment, which rounds to cents; "copy" stores the value as computed. Every line worked
// out here is written through setByRecalc, so the pages show it read-only.
#include "t3rca/TaxData_T3RCA.h"

#include <QString>

#include <algorithm>

namespace {

// The refundable tax on contributions, on income over losses, on distributions, option B's amount
// and the tax on prohibited investments.
constexpr double kRefundableRate = 0.5;
// The tax on advantages.
constexpr double kAdvantageRate = 1.0;
// "X 2": the employers' contributions, the transfers from and the transfers to another RCA trust.
constexpr double kDoubled = 2.0;

// The options of line 39.
constexpr int kOptionA = 0;
constexpr int kOptionB = 1;

} // namespace

int TaxData_T3RCA::Calculate(TaxData_T2000 * /*t2000*/)
{
    // Step 2: the contributions of the year.
    double employers = 0.0;
    double members = 0.0;
    for (CFloatField const *amount : {&fld_AmtEmployer_1, &fld_AmtEmployer_2, &fld_AmtEmployer_3, &fld_AmtEmployer_4,
                                      &fld_AmtEmployer_5, &fld_AmtEmployer_6, &fld_AmtEmployer_7, &fld_AmtEmployer_8,
                                      &fld_AmtEmployer_9, &fld_AmtEmployer_10, &fld_AmtEmployer_11, &fld_AmtEmployer_12})
        employers += amount->m_value;
    for (CFloatField const *amount :
         {&fld_AmtRCAMember_1, &fld_AmtRCAMember_2, &fld_AmtRCAMember_3, &fld_AmtRCAMember_4, &fld_AmtRCAMember_5,
          &fld_AmtRCAMember_6, &fld_AmtRCAMember_7, &fld_AmtRCAMember_8, &fld_AmtRCAMember_9, &fld_AmtRCAMember_10,
          &fld_AmtRCAMember_11, &fld_AmtRCAMember_12})
        members += amount->m_value;
    setByRecalc(fld_TotalAmtEmployer) = employers;
    setByRecalc(fld_6021) = kDoubled * fld_TotalAmtEmployer.m_value;
    setByRecalc(fld_6031) = members;
    setByRecalc(fld_RCATrustSubtotal) = fld_AmtRCATRust_1.m_value + fld_AmtRCATRust_2.m_value;
    setByRecalc(fld_6041) = kDoubled * fld_RCATrustSubtotal.m_value;

    // Step 4, Part 1: refundable tax on hand before distributions or election.
    setByRecalc(fld_602) = fld_6021.m_value;
    setByRecalc(fld_603) = fld_6031.m_value;
    setByRecalc(fld_604) = fld_6041.m_value;
    setByRecalc(fld_after_604) = fld_602.m_value + fld_603.m_value + fld_604.m_value;
    setByRecalc(fld_b4_606) = kRefundableRate * fld_after_604.m_value;
    setByRecalc(fld_606) = fld_601.m_value + fld_b4_606.m_value;
    setByRecalc(fld_610) = fld_607.m_value + fld_608.m_value + fld_609.m_value;
    setByRecalc(fld_614) = fld_611.m_value + fld_612.m_value + fld_613.m_value;
    // Losses above income and gains give no excess.
    setByRecalc(fld_b4_616) = fld_610.m_value - fld_614.m_value;
    if (fld_b4_616.m_value < 0.0) {
        fld_b4_616.m_value = 0.0;
        fld_616 = 0.0;
    } else {
        fld_616 = kRefundableRate * fld_b4_616.m_value;
    }
    setByRecalc(fld_616);
    setByRecalc(fld_617) = fld_606.m_value + fld_616.m_value;

    // Part 2: distributions.
    setByRecalc(fld_double621) = kDoubled * fld_621.m_value;
    setByRecalc(fld_622) =
        fld_618.m_value + fld_619.m_value + fld_620.m_value + fld_double621.m_value + fld_6211.m_value;

    // Part 3: refundable tax on hand at the end of the year.
    setByRecalc(fld_fromLine18) = fld_617.m_value;
    setByRecalc(fld_fromLine24) = fld_622.m_value;
    setByRecalc(fld_refundableTax) = kRefundableRate * fld_fromLine24.m_value;
    setByRecalc(fld_624) = fld_fromLine18.m_value - fld_refundableTax.m_value;

    // Option B: line 29 is line 28, line 30 the custodian's entry (kept), line 31 half of it and
    // line 32 line 29 less line 31. The other options leave lines 29 to 31 at 0 and line 32 at line 28.
    if (fld_OptionABC.m_value == kOptionB) {
        setByRecalc(fld_from624).m_value = fld_624.m_value;
        setByRecalc(fld_after627) = kRefundableRate * fld_627.m_value;
        setByRecalc(fld_629) = fld_from624.m_value - fld_after627.m_value;
    } else {
        setByRecalc(fld_from624).m_value = 0.0;
        setByRecalc(fld_627).m_value = 0.0;
        setByRecalc(fld_after627).m_value = 0.0;
        setByRecalc(fld_629).m_value = fld_624.m_value;
    }

    // The election: each debt obligation at the greater of its principal and its fair market
    // value (the principal on a tie).
    setByRecalc(fld_debt_1).m_value = std::max(fld_PrincipalAmt_1.m_value, fld_marketValue_1.m_value);
    setByRecalc(fld_debt_2).m_value = std::max(fld_PrincipalAmt_2.m_value, fld_marketValue_2.m_value);
    setByRecalc(fld_debt_3).m_value = std::max(fld_PrincipalAmt_3.m_value, fld_marketValue_3.m_value);
    setByRecalc(fld_634) = fld_debt_1.m_value + fld_debt_2.m_value + fld_debt_3.m_value;
    setByRecalc(fld_636) = fld_631.m_value + fld_634.m_value + fld_635.m_value;

    // Part XI.3 tax: line 39 is line 38 under option A, line 32 under option B and line 28 under
    // option C.
    setByRecalc(fld_after644) = fld_642.m_value - fld_643.m_value + fld_644.m_value;
    if (fld_OptionABC.m_value == kOptionA)
        setByRecalc(fld_641).m_value = fld_636.m_value;
    else if (fld_OptionABC.m_value == kOptionB)
        setByRecalc(fld_641).m_value = fld_629.m_value;
    else
        setByRecalc(fld_641).m_value = fld_624.m_value;
    setByRecalc(fld_646) = fld_641.m_value - fld_after644.m_value;

    // Tax on prohibited investments and advantages.
    setByRecalc(fld_650) = kRefundableRate * fld_before650.m_value;
    setByRecalc(fld_651) = kAdvantageRate * fld_before651.m_value;
    setByRecalc(fld_653) = fld_650.m_value + fld_651.m_value - fld_652.m_value;

    // Remittances and the balance: positive a balance owing, negative a refund.
    setByRecalc(fld_662) = fld_taxDeducted.m_value + fld_paymentRemitted.m_value;
    setByRecalc(fld_663) = fld_646.m_value + fld_653.m_value - fld_662.m_value;
    return 0;
}

int TaxData_T3RCA::getTaxReturnResult(CString &result)
{
    result = QStringLiteral("F617=%1, F618=%2, F646=%3, due/refund=%4")
                 .arg(fld_617.m_value, 0, 'f', 2)
                 .arg(fld_618.m_value, 0, 'f', 2)
                 .arg(fld_646.m_value, 0, 'f', 2)
                 .arg(fld_663.m_value, 0, 'f', 2);
    return 1;
}
