#pragma once

#include "fedforms_global.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataBase01.h"

#include <list>

// Schedule 11A, donations and gifts tax credit (form id 21). The page's line numbers 1 to 30 are
// used below.
//
// The recalculation of a trust return gives it the trust's net and taxable income and whether
// the trust is a graduated rate estate or qualified disability trust, runs Calculate right after
// the return's taxable income, and carries line 30 into line 17 of Schedule 11. The provinces
// read line 14 (and Ontario line 17).
//
// Which lines are set for the user: net income, taxable income (line 21) by the recalculation;
// lines 5, 6, 9, 10, 13, 16 to 20 and 23 to 30 by Calculate. The typed lines 11129, 14 and 15 are
// capped by Calculate, and typed lines 7 and 8 are cleared when 75% of net income already covers
// the donations. Every other line is typed.
class FEDFORMS_EXPORT TaxData_Sch11A : public CTaxDataBase01
{
    Q_OBJECT

public:
    TaxData_Sch11A();
    ~TaxData_Sch11A() override;

    // The one page, titled by number, made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;

    // Adds no message; returns 0.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // The typed donation lines in whole dollars; the computed lines are not filed.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // The whole schedule; returns 0.
    int Calculate();

    // Taxable income above which the part of the donations at 33% starts (line 22); the top
    // federal bracket threshold of 2025.
    static constexpr double kIncomeThreshold = 253414.0;
    // Part of net income up to which donations are allowed (line 6).
    static constexpr double kNetIncomeLimitRate = 0.75;
    // The first donations credited at the lowest rate (line 16).
    static constexpr double kFirstDonations = 200.0;
    static constexpr double kLowestRate = 0.145;
    static constexpr double kMiddleRate = 0.29;
    static constexpr double kTopRate = 0.33;

    // Set by the recalculation before every Calculate: the trust is a graduated rate estate or a
    // qualified disability trust. Not stored.
    bool m_bGraduated = false;

    // --- Eligible amount of charitable donations ---
    // Line 1: donations to registered charities, amateur athletic associations, low-cost housing
    // corporations for the aged, journalism organizations and government entities
    CFloatField fld_11126{{this, "fld_11126"}, 0.0, 11126};
    // Line 2: donations to a registered university outside Canada
    CFloatField fld_11127{{this, "fld_11127"}, 0.0, 11127};
    // Line 3: donations to the United Nations, its agencies and certain foreign charities
    CFloatField fld_11128{{this, "fld_11128"}, 0.0, 11128};
    // Donations made in the current tax year (included in lines 1 to 3 and 11); capped by Calculate
    CFloatField fld_11129{{this, "fld_11129"}, 0.0, 11129};
    // Line 4 (graduated rate estates): donations applied to the final return or the year before
    CFloatField fld_11117{{this, "fld_11117"}, 0.0, 11117};
    // Line 5: total eligible amount of charitable donations (may be negative); Calculate
    CFloatField fld_11121{{this, "fld_11121"}, false, 0.0, 11121, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Net income of the trust; recalculation
    CFloatField fld_NetInc{{this, "fld_NetInc"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 6: 75% of net income; Calculate
    CFloatField fld_75PcntNetInc{{this, "fld_75PcntNetInc"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 7: 25% of taxable capital gains from gifts of capital property; cleared by Calculate
    // when line 6 covers line 5
    CFloatField fld_11123{{this, "fld_11123"}, 0.0, 11123};
    // Line 8: 25% of recapture of capital cost allowance on donated depreciable property; likewise
    CFloatField fld_11124{{this, "fld_11124"}, 0.0, 11124};
    // Line 9: total donations limit; Calculate
    CFloatField fld_after_11124{{this, "fld_after_11124"}, 0.0, 0};
    // Line 10: allowable charitable donations; Calculate
    CFloatField fld_AllowableDonAmt{{this, "fld_AllowableDonAmt"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 11: eligible amount of cultural and ecological gifts
    CFloatField fld_11122{{this, "fld_11122"}, 0.0, 11122};
    // Line 12: cultural and ecological gifts applied to the final return or the year before
    CFloatField fld_11118{{this, "fld_11118"}, 0.0, 11118};
    // Line 13: total donations and gifts, not below 0; Calculate
    CFloatField fld_TotalDonAmt{{this, "fld_TotalDonAmt"}, 0.0, 0};

    // --- Donations and gifts tax credit ---
    // Line 14: donations claimed for the current tax year; capped at line 13 by Calculate
    CFloatField fld_11125{{this, "fld_11125"}, 0.0, 11125};
    // Line 15: ecological gifts made after February 10, 2014 included on line 14; capped at line 14
    CFloatField fld_11119{{this, "fld_11119"}, 0.0, 11119};
    // Line 16: 200 or line 14, whichever is less; Calculate
    CFloatField fld_200orless{{this, "fld_200orless"}, 0.0, 0};
    // Line 17: line 14 minus line 16; Calculate
    CFloatField fld_after_200orless{{this, "fld_after_200orless"}, 0.0, 0};
    // Line 18: line 17 again; Calculate
    CFloatField fld_after_200orless_1{{this, "fld_after_200orless_1"}, 0.0, 0};
    // Line 19: line 15 again; Calculate
    CFloatField fld_11119_1{{this, "fld_11119_1"}, 0.0, 0};
    // Line 20: line 18 minus line 19, not below 0; Calculate
    CFloatField fld_sub_1{{this, "fld_sub_1"}, 0.0, 0};
    // Line 21: taxable income of the trust; recalculation
    CFloatField fld_TaxInc{{this, "fld_TaxInc"}, 0.0, 0};
    // Line 23: line 21 minus line 22 (the income threshold), not below 0; Calculate
    CFloatField fld_line23{{this, "fld_line23"}, 0.0, 0};
    // Line 24: the amount credited at 33%; Calculate
    CFloatField fld_Pcnt33Amt{{this, "fld_Pcnt33Amt"}, 0.0, 0};
    // Line 25: line 24 times 33%; Calculate
    CFloatField fld_Pcnt33Credit{{this, "fld_Pcnt33Credit"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 26: the amount credited at 29%; Calculate
    CFloatField fld_Pcnt29Amt{{this, "fld_Pcnt29Amt"}, 0.0, 0};
    // Line 27: line 26 times 29%; Calculate
    CFloatField fld_Pcnt29Credit{{this, "fld_Pcnt29Credit"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 28: line 16 again; Calculate
    CFloatField fld_Pcnt15Amt{{this, "fld_Pcnt15Amt"}, 0.0, 0};
    // Line 29: line 28 times 14.5%; Calculate
    CFloatField fld_Pcnt15Credit{{this, "fld_Pcnt15Credit"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 30: donations and gifts tax credit (to line 17 of Schedule 11); Calculate
    CFloatField fld_11120{{this, "fld_11120"}, 0.0, 11120};
};
