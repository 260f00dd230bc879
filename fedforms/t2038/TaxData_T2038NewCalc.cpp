/*
 * Works out the credit of form T2038: what was earned, the claim against tax, then the carryback,
 * refund and carryforward. CalculateToLineC, CalculateToLineD and CalculateToEnd share the form's
 * fields and must run in that order, since the later ones read totals the earlier ones stored,
 * above all fld_PartDLineF, the credit available. Assigning to a field rounds to cents, while
 * writing its m_value copies an amount unchanged.
 */
#include "t2038/TaxData_T2038New.h"

#include <algorithm>

namespace {

// The amount stored rounded to cents, then held at 0 when that is below 0.
void storeNotBelowZero(CFloatField &field, double amount)
{
    field = amount;
    if (field.m_value < 0.0)
        field.m_value = 0.0;
}

// The field's amount, capped at the limit (an amount equal to the limit stays as it is).
void capAt(CFloatField &field, double limit)
{
    if (field.m_value > limit)
        field.m_value = limit;
}

} // namespace

int TaxData_T2038New::CalculateToLineC()
{
    // Part A
    fld_6712_a = fld_6712.m_value * kSredRate;
    fld_6715_a = fld_6715.m_value * kAgriculturalContributionRate;
    fld_6714_a = fld_6714.m_value * kQualifiedPropertyRate;
    fld_a = fld_6712_a.m_value + fld_6714_a.m_value + fld_6725.m_value + fld_6715_a.m_value;
    fld_col_2.m_value = fld_a.m_value;

    // Part B
    fld_6717 = fld_ws_6717_from_T1229.m_value + fld_ws_6717_other.m_value;
    fld_67170_a = fld_6717.m_value * kMineralExplorationRate;
    fld_67175 = fld_ws_67175_from_T1229.m_value + fld_ws_67175_other.m_value;
    fld_67175_a = fld_67175.m_value * kCriticalMineralExplorationRate;
    // The cap applies to each salary separately and overwrites the field itself, so room left
    // under one cap cannot be used by another salary.
    for (CFloatField *salary : {&fld_6718_salary_1, &fld_6718_salary_2, &fld_6718_salary_3, &fld_6718_salary_4})
        capAt(*salary, kApprenticeshipSalaryCap);
    fld_67180 = fld_6718_salary_1.m_value + fld_6718_salary_2.m_value + fld_6718_salary_3.m_value
                + fld_6718_salary_4.m_value;
    fld_67180_a = fld_67180.m_value * kApprenticeshipRate;
    fld_67184_a = fld_67184.m_value * kRepayment20Rate;
    fld_67185_a = fld_67185.m_value * kRepayment15Rate;
    fld_RepaySRED = fld_67184_a.m_value + fld_67185_a.m_value;
    fld_LineF = fld_67170_a.m_value + fld_67175_a.m_value + fld_67180_a.m_value + fld_RepaySRED.m_value;
    fld_col_3.m_value = fld_LineF.m_value;

    // Part C
    fld_6726a = fld_6726.m_value * kRecapture15Rate;
    fld_6713a = fld_6713.m_value * kRecapture20Rate;
    fld_RecapITC = fld_6726a.m_value + fld_6713a.m_value;

    // Part D up to G
    fld_PartDLine4 = fld_col_2.m_value + fld_col_3.m_value;
    fld_PartDLine5 = fld_col_1.m_value + fld_PartDLine4.m_value;
    storeNotBelowZero(fld_PartDLineF, fld_PartDLine5.m_value - fld_col_4.m_value);
    return 0;
}

int TaxData_T2038New::CalculateToLineD()
{
    // Each deduction stops at 0, so an excess of the first does not reduce anything further: 1000
    // less 300 less 100 leaves 600, and a line F of 270 then sets the limit at 270.
    storeNotBelowZero(fld_AfterF41000, fld_F40600.m_value - fld_F41000.m_value);
    storeNotBelowZero(fld_AfterF41400, fld_AfterF41000.m_value - fld_F41400.m_value);
    fld_LessFandG.m_value = std::min(fld_AfterF41400.m_value, fld_PartDLineF.m_value);
    return 0;
}

int TaxData_T2038New::CalculateToEnd(bool minimumTaxApplies)
{
    // Part D under minimum tax
    fld_after_F405S1 = fld_AfterF41400.m_value + fld_F405S1.m_value;
    storeNotBelowZero(fld_allowable_claim_AMT, fld_after_F405S1.m_value - fld_Line59FromT691.m_value);
    fld_LessFandI.m_value = std::min(fld_allowable_claim_AMT.m_value, fld_PartDLineF.m_value);

    // Amount 15: the limit, unless the preparer's own amount is ticked and within it
    const double limit = minimumTaxApplies ? fld_LessFandI.m_value : fld_LessFandG.m_value;
    if (!(fld_ITC_claim_overwrite.m_value && fld_ITC_claim.m_value <= limit))
        fld_ITC_claim.m_value = limit;
    // A negative typed claim passes the test against the limit, so it is raised to 0 here.
    if (fld_ITC_claim.m_value < 0.0)
        fld_ITC_claim.m_value = 0.0;

    // Part E, credit available for carryback
    fld_PartELine1.m_value = fld_PartDLineF.m_value;
    fld_PartELine2.m_value = fld_col_1.m_value;
    storeNotBelowZero(fld_CurYCreditAvail, fld_PartDLineF.m_value - fld_col_1.m_value);
    // The limit is used rather than the claim, so a smaller claim chosen by the preparer does not
    // enlarge the carryback.
    fld_PartELine4.m_value = limit;
    fld_PartELine5.m_value = fld_col_1.m_value;
    // With line F at 270, column 1 at 100 and a limit of 150, the year's credit is 170 and the
    // part not allowed 50, leaving 120 to carry back.
    storeNotBelowZero(fld_NotAllowedPart, fld_PartELine4.m_value - fld_col_1.m_value);
    storeNotBelowZero(fld_ITC_Avail_Carryback, fld_CurYCreditAvail.m_value - fld_NotAllowedPart.m_value);

    // The carrybacks take what remains of K, the earliest year first.
    double remainder = fld_ITC_Avail_Carryback.m_value;
    CStringField *years[3] = {&fld_6720_year, &fld_6721_year, &fld_6722_year};
    CFloatField *carried[3] = {&fld_6720, &fld_6721, &fld_6722};
    for (int i = 0; i < 3; ++i) {
        years[i]->m_value = kCarrybackYears[i];
        // With 120 available and 100, 50 and 30 typed, the fields end as 100, 20 and 0; the cut is
        // written back into the typed fields.
        capAt(*carried[i], remainder);
        remainder -= carried[i]->m_value;
    }
    fld_totalcarryback = fld_6720.m_value + fld_6721.m_value + fld_6722.m_value;
    capAt(fld_totalcarryback, fld_ITC_Avail_Carryback.m_value);

    // Part E, refund
    fld_PartELine7.m_value = fld_col_2.m_value;
    fld_PartELine8.m_value = fld_col_4.m_value;
    // Column 3 absorbs the claim and carryback first: with 200 in column 2, 80 in column 4, a
    // claim 50 above column 1, 40 carried back and 50 in column 3, 40 comes off the 120
    // refundable, leaving 80.
    storeNotBelowZero(fld_CurRefAvail, fld_col_2.m_value - fld_col_4.m_value);
    fld_ITC_claim_1.m_value = fld_ITC_claim.m_value;
    fld_PartELine11.m_value = fld_col_1.m_value;
    storeNotBelowZero(fld_CurYClaim, fld_ITC_claim.m_value - fld_col_1.m_value);
    fld_TotalCarryBack.m_value = fld_totalcarryback.m_value;
    fld_PartELine14 = fld_CurYClaim.m_value + fld_totalcarryback.m_value;
    fld_NonRefTC.m_value = fld_col_3.m_value;
    storeNotBelowZero(fld_PartELine16, fld_PartELine14.m_value - fld_col_3.m_value);
    storeNotBelowZero(fld_ITC_Avail_Refund, fld_CurRefAvail.m_value - fld_PartELine16.m_value);

    // Amount 17: M, unless the preparer's own designation is ticked and within it
    if (!(fld_overwrite_refund.m_value && fld_ITCRefundUsingAmount.m_value <= fld_ITC_Avail_Refund.m_value))
        fld_ITCRefundUsingAmount.m_value = fld_ITC_Avail_Refund.m_value;
    // A negative designation passes the test against M when its box is ticked, so it and the
    // refund are both set to 0.
    if (fld_ITCRefundUsingAmount.m_value < 0.0) {
        fld_ITCRefundUsingAmount.m_value = 0.0;
        fld_ITC_refund = 0.0;
    } else {
        fld_ITC_refund = fld_ITCRefundUsingAmount.m_value * kRefundRate;
    }

    // Part F
    fld_PartFLine1.m_value = fld_PartDLineF.m_value;
    fld_PartFCurNonRefTC.m_value = fld_ITC_claim.m_value;
    fld_PartFCarryback.m_value = fld_totalcarryback.m_value;
    fld_PartFITCRef.m_value = fld_ITC_refund.m_value;
    // Only the refund itself is subtracted, not the whole designation, so the designated part that
    // is not refunded stays in the balance carried forward.
    fld_PartFSubtotal = fld_ITC_claim.m_value + fld_totalcarryback.m_value + fld_ITC_refund.m_value;
    storeNotBelowZero(fld_BalForward, fld_PartDLineF.m_value - fld_PartFSubtotal.m_value);
    return 0;
}
