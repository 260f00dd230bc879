#pragma once

#include "fedforms_global.h"

#include "slips/received/ReceivedCurrencySlip.h"

#include <list>

// A T5 slip of investment income the trust received (slip type 5), its boxes as printed, in the
// slip's currency. Box 13, interest from Canadian sources, is the sum of its four parts (bank,
// bond, trust and mortgage interest), which are entered instead.
//
// The amount the trust claims of each box, in Canadian dollars, is held in a "_percent" member
// beside the box. These members are results of Calculate02 only: they are not in the field list,
// so they are neither stored, copied, compared nor corrected, and read 0 until the slip is
// calculated. The claim of box 13 is the sum of the claims of its parts.
class FEDFORMS_EXPORT TaxData_Slip_T5 : public CReceivedCurrencySlip
{
    Q_OBJECT

public:
    explicit TaxData_Slip_T5(ENUMTYPE_FROM from = FROM_RECEIVED_SLIP);
    ~TaxData_Slip_T5() override;

    // The slip's one page, "Page 1", made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;

    // Negative boxes become 0, box 13 the sum of its parts, the rate is settled and the
    // percentage kept within 0 to 100; then every claimed amount is set. Returns 0.
    int Calculate02() override;
    // Box 10 goes with box 11, box 24 with box 25. Appends the messages and returns how many.
    int Validate(unsigned char mode, std::list<CString> &messages) override;

    // A box with the member holding its claimed amount.
    struct Claim {
        CFloatField TaxData_Slip_T5::*box;
        CFloatField TaxData_Slip_T5::*claimed;
    };
    // The 17 boxes with a claimed amount, in the order of the slip.
    static Claim const kClaims[17];

    // Box 10, actual amount of dividends other than eligible dividends
    CFloatField box_10{{this, "box_10"}, 0.0, 10};
    // Box 11, taxable amount of dividends other than eligible dividends
    CFloatField box_11{{this, "box_11"}, 0.0, 11};
    // Box 12, federal dividend tax credit on dividends other than eligible dividends
    CFloatField box_12{{this, "box_12"}, 0.0, 12};
    // Box 13, interest from Canadian sources: the sum of the four parts below (Calculate02)
    CFloatField box_13{{this, "box_13"}, false, 0.0, 13, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // The parts of box 13: bank, bond, trust and mortgage interest
    CFloatField box_9909{{this, "box_9909"}, 0.0, 9909};
    CFloatField box_9910{{this, "box_9910"}, 0.0, 9910};
    CFloatField box_9911{{this, "box_9911"}, 0.0, 9911};
    CFloatField box_9912{{this, "box_9912"}, 0.0, 9912};
    // Box 14, other income from Canadian sources
    CFloatField box_14{{this, "box_14"}, 0.0, 14, false, 65704, FIELD_ATTR_NONE};
    // Box 15, foreign income
    CFloatField box_15{{this, "box_15"}, 0.0, 15};
    // Box 16, foreign tax paid
    CFloatField box_16{{this, "box_16"}, 0.0, 16};
    // Box 17, royalties from Canadian sources
    CFloatField box_17{{this, "box_17"}, 0.0, 17};
    // The box 17 royalties are from a work or invention of the recipient
    CBoolField box_17_workorinvention{{this, "box_17_workorinvention"}, 0, 0};
    // Box 18, capital gains dividends
    CFloatField box_18{{this, "box_18"}, 0.0, 18};
    // Box 19, accrued income from annuities
    CFloatField box_19{{this, "box_19"}, 0.0, 19};
    // Box 24, actual amount of eligible dividends
    CFloatField box_24{{this, "box_24"}, 0.0, 24, false, 65810, FIELD_ATTR_NONE};
    // Box 25, taxable amount of eligible dividends
    CFloatField box_25{{this, "box_25"}, 0.0, 25, false, 65810, FIELD_ATTR_NONE};
    // Box 26, federal dividend tax credit on eligible dividends
    CFloatField box_26{{this, "box_26"}, 0.0, 26, false, 65810, FIELD_ATTR_NONE};

    // The claimed amounts (results, outside the field list), named as the box with "_percent".
    CFloatField box_10_percent{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField box_11_percent{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField box_12_percent{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField box_13_percent{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField box_9909_percent{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField box_9910_percent{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField box_9911_percent{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField box_9912_percent{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField box_14_percent{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField box_15_percent{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField box_16_percent{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField box_17_percent{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField box_18_percent{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField box_19_percent{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField box_24_percent{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField box_25_percent{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField box_26_percent{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
};
