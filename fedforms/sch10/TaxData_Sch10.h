#pragma once

#include "fedforms_global.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataBase01.h"

#include <list>

// Schedule 10, Part XII.2 tax and Part XIII non-resident withholding tax (form id 31): Part A,
// the Part XII.2 tax and the refundable Part XII.2 tax credit (lines 1 to 14); Part B, the
// Part XIII tax and the TCP gains balance of a mutual fund trust (lines 15 to 47); Part C, the
// Part II.2 tax on repurchases of equity (lines 48 to 53), which the trust return carries.
//
// Which lines are set for the user (Calculate01): 6, 9, 12 (both amounts), 13, 14, 24, 27, 41 to
// 46 and 49 to 53. Every other line is typed, including those the schedule's texts take from
// other forms; the page says so. Line 12 is not carried to the return (line 51 of the return
// is typed).
class FEDFORMS_EXPORT TaxData_Sch10 : public CTaxDataBase01
{
    Q_OBJECT

public:
    TaxData_Sch10();
    ~TaxData_Sch10() override;

    // Pages 1 to 3 (Parts A, B and C), titled by number, each made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;

    // Adds no message; returns 0.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // Twelve amount lines in whole dollars (lines 1 to 5, 16, 18 to 20, 48, 49 and 51). The
    // remittance number (10200) and the Part XIII tax due (10280) are not filed.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // The schedule's calculated lines from its own typed lines; returns 0.
    int Calculate01();

    // Part XII.2 tax rate on the designated income, and Part II.2 tax rate on repurchases of equity.
    static constexpr double kPartXII2TaxRate = 0.40;
    static constexpr double kPartII2TaxRate = 0.02;

    // --- Part A, Part XII.2 tax (page 1) ---
    // Lines 1 to 5, specified income: business in Canada, real properties in Canada, timber
    // resource properties, Canadian resource properties acquired after 1971, taxable capital gains
    // from dispositions of certain properties
    CFloatField fld_10010{{this, "fld_10010"}, 0.0, 10010};
    CFloatField fld_10020{{this, "fld_10020"}, 0.0, 10020};
    CFloatField fld_10030{{this, "fld_10030"}, 0.0, 10030};
    CFloatField fld_10040{{this, "fld_10040"}, 0.0, 10040};
    CFloatField fld_10050{{this, "fld_10050"}, 0.0, 10050};
    // Line 6, total specified income; Calculate01
    CFloatField fld_TotalIncome{{this, "fld_TotalIncome"}, 0.0, 0};
    // Lines 7 and 8, allocated to resident and non-resident beneficiaries (Schedule 9, line 928)
    CFloatField fld_ResBeneficiaries{{this, "fld_ResBeneficiaries"}, 0.0, 0};
    CFloatField fld_NonResBeneficiaries{{this, "fld_NonResBeneficiaries"}, 0.0, 0};
    // Line 9, lines 7 and 8; Calculate01
    CFloatField fld_Subtotal_1{{this, "fld_Subtotal_1"}, 0.0, 0};
    // Line 10, taxable benefits (line 26 of the return)
    CFloatField fld_TaxableBenefit{{this, "fld_TaxableBenefit"}, 0.0, 0};
    // Line 11, adjusted amounts allocated and designated (line 9 minus line 10)
    CFloatField fld_Adjusted{{this, "fld_Adjusted"}, 0.0, 0};
    // Line 12: the lesser of lines 6 and 11, and the Part XII.2 tax on it; Calculate01
    CFloatField fld_b4Rate40Pcnt{{this, "fld_b4Rate40Pcnt"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0,
                                 kFieldFirstArchiveVersion};
    CFloatField fld_TaxPayable{{this, "fld_TaxPayable"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0,
                               kFieldFirstArchiveVersion};
    // Line 13: income allocated to designated beneficiaries, the result (Calculate01) and the
    // divisor, the amount of line 11
    CFloatField fld_IncAllocBene{{this, "fld_IncAllocBene"}, 0.0, 0};
    CFloatField fld_Line13{{this, "fld_Line13"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_FromLine11{{this, "fld_FromLine11"}, 0.0, 0};
    // Line 14, refundable Part XII.2 tax credit for eligible beneficiaries; Calculate01
    CFloatField fld_Credit{{this, "fld_Credit"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Part B, Part XIII tax and TCP gains (page 2) ---
    // Payer's remittance number
    CStringField fld_10200{{this, "fld_10200"}, 10200, "", 9, kFieldFirstArchiveVersion};
    // Line 15, total income paid or payable to non-resident beneficiaries
    CFloatField fld_b4_10210{{this, "fld_b4_10210"}, 0.0, 0};
    // Line 16, adjustment for non-cash items
    CFloatField fld_10210{{this, "fld_10210"}, 0.0, 10210};
    // Line 17, amounts paid or payable
    CFloatField fld_after10210{{this, "fld_after10210"}, 0.0, 0};
    // Lines 18 to 20: taxable capital gains distributions of a mutual fund trust, distributions by
    // trusts established before 1949, other
    CFloatField fld_10230{{this, "fld_10230"}, 0.0, 10230};
    CFloatField fld_10240{{this, "fld_10240"}, 0.0, 10240};
    CFloatField fld_10250{{this, "fld_10250"}, 0.0, 10250};
    // Line 21, amount from line 13 in Part A
    CFloatField fld_Line13FromA{{this, "fld_Line13FromA"}, 0.0, 0};
    // Line 22, subtotal of lines 18 to 21
    CFloatField fld_SubtotalB{{this, "fld_SubtotalB"}, 0.0, 0};
    // Line 23, TCP gains distributions for non-resident beneficiaries
    CFloatField fld_NonResDistGains{{this, "fld_NonResDistGains"}, 0.0, 0};
    // Line 24, amount subject to non-resident tax; Calculate01
    CFloatField fld_NonResTaxableAmt{{this, "fld_NonResTaxableAmt"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0,
                                     kFieldFirstArchiveVersion};
    // Lines 25 and 26, non-resident tax payable and amounts already remitted
    CFloatField fld_NonResTaxPayable{{this, "fld_NonResTaxPayable"}, 0.0, 0};
    CFloatField fld_NonResRemitted{{this, "fld_NonResRemitted"}, 0.0, 0};
    // Line 27, Part XIII tax due; Calculate01
    CFloatField fld_10280{{this, "fld_10280"}, false, 0.0, 10280, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Lines 28 to 33: TCP gains balance of the previous year, capital gains from dispositions of
    // TCP, TCP gains distributions received, their subtotal, capital losses from TCP, balance
    CFloatField fld_TCPBalancePrev{{this, "fld_TCPBalancePrev"}, 0.0, 0};
    CFloatField fld_TCPCapGain{{this, "fld_TCPCapGain"}, 0.0, 0};
    CFloatField fld_TCPGainsRecd{{this, "fld_TCPGainsRecd"}, 0.0, 0};
    CFloatField fld_TCPGainsSubtotal{{this, "fld_TCPGainsSubtotal"}, 0.0, 0};
    CFloatField fld_NonResLoss{{this, "fld_NonResLoss"}, 0.0, 0};
    CFloatField fld_TCPBalance{{this, "fld_TCPBalance"}, 0.0, 0};
    // Lines 34 to 38: balance not below 0, taxable capital gains designated to non-resident and
    // to all beneficiaries, their ratio (four decimals on the page), pro rata portion
    CFloatField fld_TCPBalanceGain{{this, "fld_TCPBalanceGain"}, 0.0, 0};
    CFloatField fld_TCCDesignated{{this, "fld_TCCDesignated"}, 0.0, 0};
    CFloatField fld_TCCDesignatedAll{{this, "fld_TCCDesignatedAll"}, 0.0, 0};
    CFloatField fld_ProDataRatio{{this, "fld_ProDataRatio"}, 0.0, 0};
    CFloatField fld_NonResProRata{{this, "fld_NonResProRata"}, 0.0, 0};
    // Line 40, non-resident beneficiaries' TCP gains distribution
    CFloatField fld_NonResTCPGains{{this, "fld_NonResTCPGains"}, 0.0, 0};
    // Line 41, the amount of line 35; Calculate01
    CFloatField fld_TCCDesignated_2{{this, "fld_TCCDesignated_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0,
                                    kFieldFirstArchiveVersion};
    // Line 42, the amount of line 40 and half of it; Calculate01
    CFloatField fld_NonResTCPGains_1{{this, "fld_NonResTCPGains_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0,
                                     kFieldFirstArchiveVersion};
    CFloatField fld_Line42{{this, "fld_Line42"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 43, capital gains distributions not subject to Part XIII tax; Calculate01
    CFloatField fld_NonResCCPart8{{this, "fld_NonResCCPart8"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0,
                                  kFieldFirstArchiveVersion};
    // Line 44, the balance of line 33 again; Calculate01
    CFloatField fld_TCPBalanceAgain{{this, "fld_TCPBalanceAgain"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0,
                                    kFieldFirstArchiveVersion};
    // Line 45, the amount of line 36 and twice it; Calculate01
    CFloatField fld_TCCDesignatedAll_1{{this, "fld_TCCDesignatedAll_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0,
                                       kFieldFirstArchiveVersion};
    CFloatField fld_Line45{{this, "fld_Line45"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 46, total TCP gains distributions to all beneficiaries; Calculate01
    CFloatField fld_TCPGainsAll{{this, "fld_TCPGainsAll"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0,
                                kFieldFirstArchiveVersion};
    // Line 47, TCP gains balance at the end of the tax year
    CFloatField fld_TCPGainsBalance{{this, "fld_TCPGainsBalance"}, 0.0, 0};

    // --- Part C, Part II.2 tax on repurchases of equity (page 3) ---
    // Line 48, fair market value of equity redeemed, acquired or cancelled
    CFloatField fld_10300{{this, "fld_10300"}, 0.0, 10300};
    // Amounts A and B, and line 49, A minus B, not below 0 (Calculate01)
    CFloatField fld_10310_A{{this, "fld_10310_A"}, 0.0, 0};
    CFloatField fld_10310_B{{this, "fld_10310_B"}, 0.0, 0};
    CFloatField fld_10310{{this, "fld_10310"}, 0.0, 10310};
    // Line 50, lines 48 and 49; Calculate01
    CFloatField fld_after_10310{{this, "fld_after_10310"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0,
                                kFieldFirstArchiveVersion};
    // Amounts C and D, and line 51, their sum (Calculate01)
    CFloatField fld_10320_C{{this, "fld_10320_C"}, 0.0, 0};
    CFloatField fld_10320_D{{this, "fld_10320_D"}, 0.0, 0};
    CFloatField fld_10320{{this, "fld_10320"}, 0.0, 10320};
    // Line 52, line 50 minus line 51, not below 0; Calculate01
    CFloatField fld_after_10320{{this, "fld_after_10320"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0,
                                kFieldFirstArchiveVersion};
    // Line 53, Part II.2 tax, 2% of line 52 (line 80 of the return); Calculate01
    CFloatField fld_Part2_2Tax{{this, "fld_Part2_2Tax"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0,
                               kFieldFirstArchiveVersion};
};
