#pragma once

#include "fedforms_global.h"

#include "Fields.h"
#include "TaxDataBase01.h"

#include <list>

// A T5013 slip, statement of partnership income, that the trust received as a member of a
// partnership (slip type 8, always received). Its boxes are kept as printed; the return's slip
// totals claim box × box_percent ÷ 100 of those they take, so the slip stores no claimed amount
// and converts no currency.
class FEDFORMS_EXPORT TaxData_Slip_T5013 : public CSlipTaxDataBase01
{
    Q_OBJECT

public:
    TaxData_Slip_T5013();
    ~TaxData_Slip_T5013() override;

    // The slip's one page, "Page 1", made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // The partnership's name when it is not blank, else the slip base's ("T5013 - Untitled").
    void GetDisplayName(CString &name) override;
    // Box 108, a loss available for carryforward, cannot be negative. Returns 0.
    int Calculate02() override;
    // A claim below 0.009 % is reported. Appends the message and returns how many.
    int Validate(unsigned char mode, std::list<CString> &messages) override;

    // The share of a box the trust claims, rounded to cents.
    double claimOf(CFloatField const &box) const;

    CStringField box_partnershipID{{this, "box_partnershipID"}, 0, "", 20, kFieldFirstArchiveVersion};
    CStringField box_taxshelterID{{this, "box_taxshelterID"}, 0, "", 20, 65925};
    CStringField box_name{{this, "box_name"}, 0, "", 20, kFieldFirstArchiveVersion};
    CStringField box_GSTNumber{{this, "box_GSTNumber"}, 0, "", 20, kFieldFirstArchiveVersion};
    // The slip comes from a foreign country.
    CBoolField box_m_isForeignSlip{{this, "box_m_isForeignSlip"}, 0, 0};
    // Retired box 18: kept in the body, neither shown nor read.
    CFloatField box_18_notused{{this, "box_18_notused"}, 0.0, 18};
    CStringField box_IndustryCode{{this, "box_IndustryCode"}, 0, "", 20, kFieldFirstArchiveVersion};
    CStringField box_Address{{this, "box_Address"}, 0, "", 120, kFieldFirstArchiveVersion};
    // The percentage of the slip the trust claims (not its ownership share), kept into the next
    // year so that a rolled slip goes on claiming it.
    CPercentField box_percent{{this, "box_percent"}, true, 100.0, 0, false, FIELD_ATTR_KEEP_AMOUNT, 0,
                              kFieldFirstArchiveVersion};
    // Box 30, total capital gains (losses)
    CFloatField box_30{{this, "box_30"}, false, 0.0, 30, false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Boxes 101, 103, 104, 107: limited partnership farming, fishing, business and rental income (loss)
    CFloatField box_101{{this, "box_101"}, false, 0.0, 101, false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField box_103{{this, "box_103"}, false, 0.0, 103, false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField box_104{{this, "box_104"}, false, 0.0, 104, false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField box_107{{this, "box_107"}, false, 0.0, 107, false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Box 108, limited partner's loss available for carryforward
    CFloatField box_108{{this, "box_108"}, 0.0, 108};
    // Box 109, previous loss carryforward eligible in the current year
    CFloatField box_109{{this, "box_109"}, 0.0, 109, false, 65619, FIELD_ATTR_NONE};
    // Box 113, return of capital
    CFloatField box_113{{this, "box_113"}, false, 0.0, 113, false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Box 114, other income
    CFloatField box_114{{this, "box_114"}, 0.0, 114};
    // Boxes 116 and 118, business income (loss) and gross business income: reported on form T5013
    CFloatField box_116{{this, "box_116"}, 0.0, 116};
    CFloatField box_118{{this, "box_118"}, 0.0, 118};
    CFloatField box_162{{this, "box_162"}, 0.0, 162};
    CFloatField box_164{{this, "box_164"}, 0.0, 164};
    CFloatField box_166{{this, "box_166"}, 0.0, 166};
    CFloatField box_43{{this, "box_43"}, 0.0, 43};
    // Box 128, interest from Canadian sources
    CFloatField box_128{{this, "box_128"}, 0.0, 128};
    // Boxes 129 to 131: non-eligible dividends, actual and taxable amounts and tax credit
    CFloatField box_129{{this, "box_129"}, 0.0, 129};
    CFloatField box_130{{this, "box_130"}, 0.0, 130};
    CFloatField box_131{{this, "box_131"}, 0.0, 131};
    // Boxes 132 to 134: eligible dividends, actual and taxable amounts and tax credit
    CFloatField box_132{{this, "box_132"}, 0.0, 132};
    CFloatField box_133{{this, "box_133"}, 0.0, 133};
    CFloatField box_134{{this, "box_134"}, 0.0, 134};
    // Box 135, foreign dividend and interest income
    CFloatField box_135{{this, "box_135"}, 0.0, 135};
    // Box 137, business investment loss
    CFloatField box_137{{this, "box_137"}, 0.0, 137};
    // Box 145, dividend rental arrangement compensation payments
    CFloatField box_145{{this, "box_145"}, 0.0, 145};
    // Box 146, other investment income
    CFloatField box_146{{this, "box_146"}, 0.0, 146};
    // Box 151, capital gains (losses)
    CFloatField box_151{{this, "box_151"}, false, 0.0, 151, false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Box 168, income tax deducted
    CFloatField box_168{{this, "box_168"}, 0.0, 168};
    // Boxes 171 and 172, foreign tax paid on non-business and on business income
    CFloatField box_171{{this, "box_171"}, 0.0, 171};
    CFloatField box_172{{this, "box_172"}, 0.0, 172};
    // Box 210, carrying charges
    CFloatField box_210{{this, "box_210"}, 0.0, 210};
    // Box 236, journalism labour tax credit
    CFloatField box_236{{this, "box_236"}, 0.0, 236};
};
