#pragma once

#include "fedforms_global.h"

#include "Fields.h"
#include "TaxDataBase01.h"

// A T4A slip, statement of pension, retirement, annuity and other income, that the trust received
// (slip type 3). Its amounts are in Canadian dollars and taken in full; a negative amount is
// corrected to 0. Boxes 20 and 48 are claimed through statements, and the boxes from 152 on are
// kept as stored: the page shows none of them.
class FEDFORMS_EXPORT TaxData_Slip_T4A : public CSlipTaxDataBase01
{
    Q_OBJECT

public:
    explicit TaxData_Slip_T4A(ENUMTYPE_FROM from = FROM_RECEIVED_SLIP);
    ~TaxData_Slip_T4A() override;

    // The slip's one page, "Page 1", made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // The title when it is not blank, else the slip base's ("T4A - Untitled").
    void GetDisplayName(CString &name) override;
    // The two worksheet amounts become 0 and a negative box 124 becomes 0. Returns 0.
    int Calculate02() override;

    // The treatments of a box 105 scholarship (box_105_edueligible).
    enum ScholarshipTreatment { kScholarshipNotChosen = -1, kScholarship500Deductible = 0, kScholarshipExempt = 1,
                                kScholarshipRegular = 2 };
    // What box 105 adds to income: in full when regular, less the $500 deduction (not below 0)
    // when it applies, nothing when exempt or not chosen.
    double scholarshipIncome() const;

    CStringField box_title{{this, "box_title"}, 0, "", 80, kFieldFirstArchiveVersion};
    // The slip was received because of the death of a spouse or common-law partner.
    CBoolField box_spouseofdeath{{this, "box_spouseofdeath"}, 0, 0};
    // The income is tax-exempt under the Indian Act.
    CBoolField box_isIndian{{this, "box_isIndian"}, 0, 0};
    // Box 16, pension or superannuation
    CFloatField box_16{{this, "box_16"}, 0.0, 16};
    // Box 18, lump-sum payments
    CFloatField box_18{{this, "box_18"}, 0.0, 18};
    // Box 20, self-employed commissions: claimed through a commission statement, not shown
    CFloatField box_20{{this, "box_20"}, 0.0, 20};
    // Box 22, income tax deducted
    CFloatField box_22{{this, "box_22"}, 0.0, 22};
    // Box 24, annuities
    CFloatField box_24{{this, "box_24"}, 0.0, 24};
    // Box 28, other income
    CFloatField box_28{{this, "box_28"}, 0.0, 28};
    // The box 22 amount is not reported as tax withheld.
    CBoolField box_not_5345{{this, "box_not_5345"}, 0, 0};
    // The box 24 annuities are cumulative investment income.
    CBoolField box_24_6810{{this, "box_24_6810"}, 0, 0};
    // The box 28 amount is already included in other reported income.
    CBoolField box_28_included{{this, "box_28_included"}, 0, 0};
    // Worksheet amounts without an input: 0 after every calculation
    CFloatField box_ws_28_6811{{this, "box_ws_28_6811"}, 0.0, 0};
    CFloatField box_ws_28_6810{{this, "box_ws_28_6810"}, 0.0, 0};
    // Box 30, patronage allocations
    CFloatField box_30{{this, "box_30"}, 0.0, 30};
    // Box 30 need not be included in income (allocations for consumer goods, for example).
    CBoolField box_30_NotIncome{{this, "box_30_NotIncome"}, 0, 0};
    // Box 32 as a numbered box; the page enters the amount in box_fn_rpp, so it keeps what is stored
    CFloatField box_32{{this, "box_32"}, 0.0, 32};
    // Registered pension plan contributions for past service: box 32 as entered on the page
    CFloatField box_fn_rpp{{this, "box_fn_rpp"}, 0.0, 0};
    // The pension plan contribution cannot be claimed as a deduction at line 207.
    CBoolField box_32_CanNotClaimLine207{{this, "box_32_CanNotClaimLine207"}, 0, 0};
    // Box 34, pension adjustment
    CFloatField box_34{{this, "box_34"}, 0.0, 34};
    // Box 37, advanced life deferred annuity purchase
    CFloatField box_37{{this, "box_37"}, 0.0, 37};
    // Box 40, RESP accumulated income payments
    CFloatField box_40{{this, "box_40"}, 0.0, 40};
    // Box 42, RESP educational assistance payments
    CFloatField box_42{{this, "box_42"}, 0.0, 42};
    // Box 46, charitable donations
    CFloatField box_46{{this, "box_46"}, 0.0, 46};
    // Box 48, fees for services: claimed through a business statement T2125, not shown
    CFloatField box_48{{this, "box_48"}, 0.0, 48};
    // Box 104, research grants
    CFloatField box_104{{this, "box_104"}, 0.0, 104};
    // Research expenses set against the box 104 grant
    CFloatField box_28_code04_researchexp{{this, "box_28_code04_researchexp"}, 0.0, 0};
    // Box 105, scholarships, bursaries, fellowships, artists' project grants and prizes
    CFloatField box_105{{this, "box_105"}, 0.0, 105};
    // Treatment of box 105: 0 the $500 deduction applies, 1 fully tax-exempt, 2 regular, -1 not chosen
    CIntField box_105_edueligible{{this, "box_105_edueligible"}, 0, -1, FIELD_ATTR_NONE};
    // Box 106, death benefits
    CFloatField box_106{{this, "box_106"}, 0.0, 106};
    // Box 107, payments from a wage-loss replacement plan
    CFloatField box_107{{this, "box_107"}, 0.0, 107};
    // Box 109, periodic payments from an unregistered plan
    CFloatField box_109{{this, "box_109"}, 0.0, 109};
    // Box 117, loan benefits
    CFloatField box_117{{this, "box_117"}, 0.0, 117};
    // Premiums paid to enrol in the wage-loss replacement plan of box 107
    CFloatField box_wageloss_premium_9916{{this, "box_wageloss_premium_9916"}, 0.0, 0};
    // Box 118, medical premium benefits
    CFloatField box_118{{this, "box_118"}, 0.0, 118};
    // Box 119, premiums paid to a group term life insurance plan
    CFloatField box_119{{this, "box_119"}, 0.0, 119};
    // Box 123, payments from a revoked deferred profit sharing plan
    CFloatField box_123{{this, "box_123"}, 0.0, 123};
    // Zone of the special work site of box 124: 0 zone A, 1 zone B, -1 not chosen
    CIntField box_124_iForZoneAorB{{this, "box_124_iForZoneAorB"}, 0, -1, FIELD_ATTR_NONE};
    // Box 124, board and lodging at special work sites
    CFloatField box_124{{this, "box_124"}, 0.0, 124};
    // Box 125, disability benefits paid out of a superannuation or pension plan
    CFloatField box_125{{this, "box_125"}, 0.0, 125};
    // Box 127, veterans' benefits
    CFloatField box_127{{this, "box_127"}, 0.0, 127};
    // Box 128, veterans' benefits eligible for pension splitting
    CFloatField box_128{{this, "box_128"}, 0.0, 128};
    // Box 129, tax-deferred cooperative share
    CFloatField box_129{{this, "box_129"}, 0.0, 129};
    // Box 130, apprenticeship incentive or completion grant
    CFloatField box_130{{this, "box_130"}, 0.0, 130};
    // Box 131, registered disability savings plan
    CFloatField box_131{{this, "box_131"}, 0.0, 131};
    // Box 132, wage earner protection program
    CFloatField box_132{{this, "box_132"}, 0.0, 132};
    // Box 133, variable pension benefits
    CFloatField box_133{{this, "box_133"}, 0.0, 133};
    // Box 134, TFSA taxable amount
    CFloatField box_134{{this, "box_134"}, 0.0, 134};
    // Box 135, premiums paid to a health plan
    CFloatField box_135{{this, "box_135"}, 0.0, 135};
    // Box 136, federal income support
    CFloatField box_136{{this, "box_136"}, 0.0, 136};
    // Box 150, labour adjustment benefit
    CFloatField box_150{{this, "box_150"}, 0.0, 150};
    // Boxes 152 to 211: kept as stored, not shown
    CFloatField box_152{{this, "box_152"}, 0.0, 152};
    CFloatField box_154{{this, "box_154"}, 0.0, 154};
    CFloatField box_156{{this, "box_156"}, 0.0, 156};
    CFloatField box_194{{this, "box_194"}, 0.0, 194};
    CFloatField box_196{{this, "box_196"}, 0.0, 196};
    CFloatField box_197{{this, "box_197"}, 0.0, 197};
    CFloatField box_198{{this, "box_198"}, 0.0, 198};
    CFloatField box_199{{this, "box_199"}, 0.0, 199};
    // Federal or provincial for box 201; 0 unless chosen (see the constructor)
    CIntField box_201_FedOrProv{{this, "box_201_FedOrProv"}, 0, -1, FIELD_ATTR_NONE};
    CFloatField box_200{{this, "box_200"}, 0.0, 200};
    CFloatField box_201{{this, "box_201"}, 0.0, 201};
    CFloatField box_202{{this, "box_202"}, 0.0, 202};
    CFloatField box_203{{this, "box_203"}, 0.0, 203};
    CFloatField box_204{{this, "box_204"}, 0.0, 204};
    CFloatField box_205{{this, "box_205"}, 0.0, 205};
    CFloatField box_210{{this, "box_210"}, 0.0, 210};
    CFloatField box_211{{this, "box_211"}, 0.0, 211};
};
