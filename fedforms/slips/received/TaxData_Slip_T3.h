#pragma once

#include "fedforms_global.h"

#include "slips/received/ReceivedCurrencySlip.h"

#include <list>

// A T3 slip the trust received from another trust (slip type 6), its boxes as printed on the
// slip, in the slip's currency. Beside each box, a "_percent" field holds the amount the trust
// claims of it in Canadian dollars, which Calculate02 sets (the page shows it; an amount typed
// there is replaced at the next calculation). The return's slip totals read the claimed amounts
// and the box flags.
class FEDFORMS_EXPORT TaxData_Slip_T3 : public CReceivedCurrencySlip
{
    Q_OBJECT

public:
    explicit TaxData_Slip_T3(ENUMTYPE_FROM from = FROM_RECEIVED_SLIP);
    ~TaxData_Slip_T3() override;

    // The slip's one page, "Page 1", made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;

    // Keeps the percentage within 0 to 100, settles the rate, then sets every claimed amount.
    // Returns 0.
    int Calculate02() override;
    // Box 49 and box 50 go together. Appends the messages and returns how many.
    int Validate(unsigned char mode, std::list<CString> &messages) override;

    // Box 21, capital gains
    CFloatField box_21{{this, "box_21"}, 0.0, 21};
    CFloatField box_21_percent{{this, "box_21_percent"}, 0.0, 0};
    // The box 21 amount is non-eligible capital gains net of any capital gains reduction on
    // flow-through entities
    CBoolField box_21_5365{{this, "box_21_5365"}, 0, 0};
    // Box 22, lump-sum pension benefits
    CFloatField box_22{{this, "box_22"}, 0.0, 22};
    CFloatField box_22_percent{{this, "box_22_percent"}, 0.0, 0};
    // Box 23, actual amount of dividends other than eligible dividends
    CFloatField box_23{{this, "box_23"}, 0.0, 23};
    CFloatField box_23_percent{{this, "box_23_percent"}, 0.0, 0};
    // Box 24, foreign business income
    CFloatField box_24{{this, "box_24"}, 0.0, 24};
    CFloatField box_24_percent{{this, "box_24_percent"}, 0.0, 0};
    // Box 24 is already included in a business statement T2125
    CBoolField box_24_T2125{{this, "box_24_T2125"}, 0, 0};
    // Box 25, foreign non-business income
    CFloatField box_25{{this, "box_25"}, 0.0, 25};
    CFloatField box_25_percent{{this, "box_25_percent"}, 0.0, 0};
    // Box 26, other income
    CFloatField box_26{{this, "box_26"}, 0.0, 26};
    CFloatField box_26_percent{{this, "box_26_percent"}, 0.0, 0};
    // Box 26 is already included in a business statement T2125
    CBoolField box_26_T2125{{this, "box_26_T2125"}, 0, 0};
    // Box 26 is accumulative investment income (line 11 of form T936)
    CBoolField box_26_6810{{this, "box_26_6810"}, 0, 0};
    // Box 26 is business income allocated to a member of a communal organization
    CBoolField box_26_53650{{this, "box_26_53650"}, 0, 0};
    // Box 30, capital gains eligible for deduction
    CFloatField box_30{{this, "box_30"}, 0.0, 30};
    CFloatField box_30_percent{{this, "box_30_percent"}, 0.0, 0};
    // Kept with the slip (-1 for none); nothing reads it and the page does not show it
    CIntField box_iSmallBusinessOrFarm{{this, "box_iSmallBusinessOrFarm"}, -1, FIELD_ATTR_NONE};
    // Box 31, qualifying pension income
    CFloatField box_31{{this, "box_31"}, 0.0, 31};
    CFloatField box_31_percent{{this, "box_31_percent"}, 0.0, 0};
    // Box 32, taxable amount of dividends other than eligible dividends
    CFloatField box_32{{this, "box_32"}, 0.0, 32};
    CFloatField box_32_percent{{this, "box_32_percent"}, 0.0, 0};
    // Box 33, foreign business income tax paid
    CFloatField box_33{{this, "box_33"}, 0.0, 33};
    CFloatField box_33_percent{{this, "box_33_percent"}, 0.0, 0};
    // Box 34, foreign non-business income tax paid
    CFloatField box_34{{this, "box_34"}, 0.0, 34};
    CFloatField box_34_percent{{this, "box_34_percent"}, 0.0, 0};
    // Box 35, eligible death benefits
    CFloatField box_35{{this, "box_35"}, 0.0, 35};
    CFloatField box_35_percent{{this, "box_35_percent"}, 0.0, 0};
    // Box 37, insurance segregated fund capital losses
    CFloatField box_37{{this, "box_37"}, 0.0, 37};
    CFloatField box_37_percent{{this, "box_37_percent"}, 0.0, 0};
    // Box 38, Part XII.2 tax credit
    CFloatField box_38{{this, "box_38"}, 0.0, 38};
    CFloatField box_38_percent{{this, "box_38_percent"}, 0.0, 0};
    // Box 39, federal dividend tax credit on dividends other than eligible dividends
    CFloatField box_39{{this, "box_39"}, 0.0, 39};
    CFloatField box_39_percent{{this, "box_39_percent"}, 0.0, 0};
    // Box 42, amount resulting in a cost base adjustment
    CFloatField box_42{{this, "box_42"}, 0.0, 42};
    CFloatField box_42_percent{{this, "box_42_percent"}, 0.0, 0};
    // Box 49, actual amount of eligible dividends
    CFloatField box_49{{this, "box_49"}, 0.0, 49};
    CFloatField box_49_percent{{this, "box_49_percent"}, 0.0, 0};
    // Box 50, taxable amount of eligible dividends
    CFloatField box_50{{this, "box_50"}, 0.0, 50};
    CFloatField box_50_percent{{this, "box_50_percent"}, 0.0, 0};
    // Box 51, federal dividend tax credit on eligible dividends
    CFloatField box_51{{this, "box_51"}, 0.0, 51};
    CFloatField box_51_percent{{this, "box_51_percent"}, 0.0, 0};
};
