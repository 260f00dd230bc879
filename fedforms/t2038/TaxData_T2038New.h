#pragma once

#include "fedforms_global.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataBase01.h"

#include <list>

// Form T2038(IND), investment tax credit of a trust (form id 49). Amounts numbered 1 to 17 and
// lettered A to N are the form's own, as its pages show them.
//
// Part A works out the current-year refundable credit A (SR&ED and qualified property), Part B the
// non-refundable credit F (mineral exploration, critical mineral exploration, apprenticeship,
// repayment of SR&ED assistance), Part C the recapture, Part D the credit available G and the
// limit of the claim (I, or K when minimum tax applies), Part E the carryback to the three previous
// years and the refund N, Part F what is carried forward.
//
// The recalculation of a trust return runs CalculateToLineC, CalculateToLineD and
// CalculateToEnd(false) in pass 1; the claim (amount 15) goes to line 28 of Schedule 11 and the
// refund N to line 88 of the return. Every entry is typed: nothing of the return fills this form.
// The calculation writes every amount it works out on each run; it caps the apprentices' salaries
// at 20,000 and the carrybacks at what remains of K, and keeps a ticked claim or refund
// designation only up to its limit.
class FEDFORMS_EXPORT TaxData_T2038New : public CTaxDataBase01
{
    Q_OBJECT

public:
    TaxData_T2038New();
    ~TaxData_T2038New() override;

    // The three pages, titled by number, each made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;

    // "carry back amount exceeds the maximum allowed." when the three carrybacks exceed K by 0.009
    // or more, as they stand; returns the number of messages added.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // The expenditures and bases of Parts A to C in whole dollars and line 67135 and the carrybacks
    // in cents, under the line codes the form prints (67120 to 67220).
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // The three steps run in this order, each reading the one before; each returns 0.
    // Parts A to C and Part D up to G.
    int CalculateToLineC();
    // Part D amounts 9, H and I.
    int CalculateToLineD();
    // Part D from amount 13 (the claim limited to K when `minimumTaxApplies`, else to I), Parts E
    // and F.
    int CalculateToEnd(bool minimumTaxApplies);

    // The credit rates of 2025.
    static constexpr double kSredRate = 0.15;
    static constexpr double kAgriculturalContributionRate = 0.15;
    static constexpr double kQualifiedPropertyRate = 0.10;
    static constexpr double kMineralExplorationRate = 0.15;
    static constexpr double kCriticalMineralExplorationRate = 0.30;
    static constexpr double kApprenticeshipRate = 0.10;
    static constexpr double kApprenticeshipSalaryCap = 20000.0;
    static constexpr double kRepayment20Rate = 0.20;
    static constexpr double kRepayment15Rate = 0.15;
    static constexpr double kRecapture15Rate = 0.15;
    static constexpr double kRecapture20Rate = 0.20;
    static constexpr double kRefundRate = 0.40;

    // The years of the three carrybacks, third previous first.
    static constexpr char const *kCarrybackYears[3] = {"2022", "2023", "2024"};

    // --- Part A, current-year refundable credit ---
    // Qualified SR&ED expenditures (line 67120) and amount 1, 15% of them
    CFloatField fld_6712{{this, "fld_6712"}, 0.0, 6712};
    CFloatField fld_6712_a{{this, "fld_6712_a"}, 0.0, 0};
    // 80% of contributions to agricultural organizations for SR&ED (line 67130) and amount 2, 15%
    CFloatField fld_6715{{this, "fld_6715"}, 0.0, 6715};
    CFloatField fld_6715_a{{this, "fld_6715_a"}, 0.0, 0};
    // Amount 3: ITC allocated from a partnership for SR&ED (line 67135); stored from 66032
    CFloatField fld_6725{{this, "fld_6725"}, true, 0.0, 6725, false, FIELD_ATTR_NONE, 0, 66032u};
    // Investments in qualified property (line 67140), stored from 65685, and amount 4, 10% of them
    CFloatField fld_6714{{this, "fld_6714"}, true, 0.0, 6714, false, FIELD_ATTR_NONE, 0, 65685u};
    CFloatField fld_6714_a{{this, "fld_6714_a"}, 0.0, 0};
    // Amount A: amounts 1 to 4
    CFloatField fld_a{{this, "fld_a"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // --- Part B, current-year non-refundable credit ---
    // Mineral exploration: flow-through expenditures of form T1229, other amounts, their total
    // (line 67170) and amount B, 15% of it
    CFloatField fld_ws_6717_from_T1229{{this, "fld_ws_6717_from_T1229"}, 0.0, 0};
    CFloatField fld_ws_6717_other{{this, "fld_ws_6717_other"}, 0.0, 0};
    CFloatField fld_6717{{this, "fld_6717"}, 0.0, 6717};
    CFloatField fld_67170_a{{this, "fld_67170_a"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Critical mineral exploration: the same (line 67175), amount C at 30%
    CFloatField fld_ws_67175_from_T1229{{this, "fld_ws_67175_from_T1229"}, 0.0, 0};
    CFloatField fld_ws_67175_other{{this, "fld_ws_67175_other"}, 0.0, 0};
    CFloatField fld_67175{{this, "fld_67175"}, 0.0, 67175};
    CFloatField fld_67175_a{{this, "fld_67175_a"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Table 1 of the apprenticeship job creation credit: SIN or name, trade and eligible salary
    // (capped at 20,000 by the calculation) of four apprentices
    CStringField fld_6718_SIN_1{{this, "fld_6718_SIN_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_6718_TradeName_1{{this, "fld_6718_TradeName_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    CFloatField fld_6718_salary_1{{this, "fld_6718_salary_1"}, 0.0, 0};
    CStringField fld_6718_SIN_2{{this, "fld_6718_SIN_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_6718_TradeName_2{{this, "fld_6718_TradeName_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CFloatField fld_6718_salary_2{{this, "fld_6718_salary_2"}, 0.0, 0};
    CStringField fld_6718_SIN_3{{this, "fld_6718_SIN_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_6718_TradeName_3{{this, "fld_6718_TradeName_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CFloatField fld_6718_salary_3{{this, "fld_6718_salary_3"}, 0.0, 0};
    CStringField fld_6718_SIN_4{{this, "fld_6718_SIN_4"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_6718_TradeName_4{{this, "fld_6718_TradeName_4"}, 0, "", 80, kFieldFirstArchiveVersion};
    CFloatField fld_6718_salary_4{{this, "fld_6718_salary_4"}, 0.0, 0};
    // Total eligible salaries (line 67180) and amount D, 10% of it
    CFloatField fld_67180{{this, "fld_67180"}, 0.0, 67180};
    CFloatField fld_67180_a{{this, "fld_67180_a"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Repayment of assistance for SR&ED: base of the 20% credit (line 67184) and its credit, base of
    // the 15% credit (line 67185) and its credit, and amount E, their total
    CFloatField fld_67184{{this, "fld_67184"}, 0.0, 67184};
    CFloatField fld_67184_a{{this, "fld_67184_a"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_67185{{this, "fld_67185"}, 0.0, 67185};
    CFloatField fld_67185_a{{this, "fld_67185_a"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_RepaySRED{{this, "fld_RepaySRED"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Amount F: B + C + D + E
    CFloatField fld_LineF{{this, "fld_LineF"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // --- Part C, recapture ---
    // Expenditure recaptured at 15% (line 67193) and amount 1; at 20% (line 67195) and amount 2;
    // amount 3, the total recapture (shown only)
    CFloatField fld_6726{{this, "fld_6726"}, 0.0, 6726};
    CFloatField fld_6726a{{this, "fld_6726a"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_6713{{this, "fld_6713"}, 0.0, 6713};
    CFloatField fld_6713a{{this, "fld_6713a"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_RecapITC{{this, "fld_RecapITC"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // --- Part D, allowable claim ---
    // Amount 1: opening balance and carryforward from prior years (typed)
    CFloatField fld_col_1{{this, "fld_col_1"}, 0.0, 0};
    // Amounts 2 and 3: copies of A and F
    CFloatField fld_col_2{{this, "fld_col_2"}, 0.0, 0};
    CFloatField fld_col_3{{this, "fld_col_3"}, 0.0, 0};
    // Amount 4: 2 + 3; amount 5: 1 + 4
    CFloatField fld_PartDLine4{{this, "fld_PartDLine4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_PartDLine5{{this, "fld_PartDLine5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Amount 6: ITC a graduated rate estate allocated to beneficiaries (typed)
    CFloatField fld_col_4{{this, "fld_col_4"}, 0.0, 0};
    // Amount G: 5 minus 6, at least 0
    CFloatField fld_PartDLineF{{this, "fld_PartDLineF"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Amount 7: federal tax; amount 8: political contribution tax credit; amount 9: 7 minus 8
    CFloatField fld_F40600{{this, "fld_F40600"}, 0.0, 0};
    CFloatField fld_F41000{{this, "fld_F41000"}, 0.0, 0};
    CFloatField fld_AfterF41000{{this, "fld_AfterF41000"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Amount 10: labour-sponsored funds tax credit; amount H: 9 minus 10
    CFloatField fld_F41400{{this, "fld_F41400"}, 0.0, 0};
    CFloatField fld_AfterF41400{{this, "fld_AfterF41400"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Amount I: the lesser of G and H
    CFloatField fld_LessFandG{{this, "fld_LessFandG"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Under minimum tax: amount 12, foreign tax credit; 13, H + 12; 14, minimum amount of form T691;
    // J, 13 minus 14; K, the lesser of G and J
    CFloatField fld_F405S1{{this, "fld_F405S1"}, 0.0, 0};
    CFloatField fld_after_F405S1{{this, "fld_after_F405S1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_Line59FromT691{{this, "fld_Line59FromT691"}, 0.0, 0};
    CFloatField fld_allowable_claim_AMT{{this, "fld_allowable_claim_AMT"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_LessFandI{{this, "fld_LessFandI"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Amount 15, the credit claimed: the limit, or the preparer's amount up to it while the box is
    // ticked
    CBoolField fld_ITC_claim_overwrite{{this, "fld_ITC_claim_overwrite"}, 0, 0};
    CFloatField fld_ITC_claim{{this, "fld_ITC_claim"}, 0.0, 0};
    // --- Part E, carryback and refund ---
    // Amounts 1 to 3: G, amount 1 of Part D, and 1 minus 2
    CFloatField fld_PartELine1{{this, "fld_PartELine1"}, 0.0, 0};
    CFloatField fld_PartELine2{{this, "fld_PartELine2"}, 0.0, 0};
    CFloatField fld_CurYCreditAvail{{this, "fld_CurYCreditAvail"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Amounts 4 to 6: the limit of the claim, amount 1 of Part D, and 4 minus 5
    CFloatField fld_PartELine4{{this, "fld_PartELine4"}, 0.0, 0};
    CFloatField fld_PartELine5{{this, "fld_PartELine5"}, 0.0, 0};
    CFloatField fld_NotAllowedPart{{this, "fld_NotAllowedPart"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Amount K: credit available for carryback, 3 minus 6
    CFloatField fld_ITC_Avail_Carryback{{this, "fld_ITC_Avail_Carryback"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Carryback to the third, second and first previous year (lines 67200, 67210, 67220): the year
    // and the amount, capped by the calculation at what remains of K
    CStringField fld_6720_year{{this, "fld_6720_year"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_6720{{this, "fld_6720"}, 0.0, 6720};
    CStringField fld_6721_year{{this, "fld_6721_year"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_6721{{this, "fld_6721"}, 0.0, 6721};
    CStringField fld_6722_year{{this, "fld_6722_year"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_6722{{this, "fld_6722"}, 0.0, 6722};
    // Amount L: the carryback, at most K
    CFloatField fld_totalcarryback{{this, "fld_totalcarryback"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Signature date (line 62740)
    CDateField fld_6274{{this, "fld_6274"}, 6274, FIELD_ATTR_NONE};
    // Amounts 7 to 9: A, amount 6 of Part D, and 7 minus 8
    CFloatField fld_PartELine7{{this, "fld_PartELine7"}, 0.0, 0};
    CFloatField fld_PartELine8{{this, "fld_PartELine8"}, 0.0, 0};
    CFloatField fld_CurRefAvail{{this, "fld_CurRefAvail"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Amounts 10 to 12: the claim, amount 1 of Part D, and 10 minus 11
    CFloatField fld_ITC_claim_1{{this, "fld_ITC_claim_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_PartELine11{{this, "fld_PartELine11"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_CurYClaim{{this, "fld_CurYClaim"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Amount 13: L; amount 14: 12 + 13; amount 15: F; amount 16: 14 minus 15
    CFloatField fld_TotalCarryBack{{this, "fld_TotalCarryBack"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_PartELine14{{this, "fld_PartELine14"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_NonRefTC{{this, "fld_NonRefTC"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_PartELine16{{this, "fld_PartELine16"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Amount M: credit available for refund, 9 minus 16
    CFloatField fld_ITC_Avail_Refund{{this, "fld_ITC_Avail_Refund"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Amount 17, the part of M designated as a refund: M, or the preparer's amount up to M while the
    // box is ticked; amount N, the refund, 40% of it
    CBoolField fld_overwrite_refund{{this, "fld_overwrite_refund"}, 0, 0};
    CFloatField fld_ITCRefundUsingAmount{{this, "fld_ITCRefundUsingAmount"}, 0.0, 0};
    CFloatField fld_ITC_refund{{this, "fld_ITC_refund"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // --- Part F, carryforward ---
    // Amounts 1 to 5: G, the claim, L, N and 2 + 3 + 4; amount 6, the balance carried forward
    CFloatField fld_PartFLine1{{this, "fld_PartFLine1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_PartFCurNonRefTC{{this, "fld_PartFCurNonRefTC"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_PartFCarryback{{this, "fld_PartFCarryback"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_PartFITCRef{{this, "fld_PartFITCRef"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_PartFSubtotal{{this, "fld_PartFSubtotal"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_BalForward{{this, "fld_BalForward"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
};
