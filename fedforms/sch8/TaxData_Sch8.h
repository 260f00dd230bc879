#pragma once

#include "fedforms_global.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataBase01.h"

#include <list>

// Schedule 8, investment income, carrying charges and the gross-up amount of dividends retained
// by the trust (form id 23). The page's line numbers 1 to 32 are used below.
//
// Lines 1, 2, 5, 7 and 11 are each an amount from the received slips plus an other amount. The
// recalculation of a trust return sets the slip amounts, raises line 16 to the slips' carrying
// charges, takes the dividends designated to beneficiaries (lines 19 and 26) from Schedule 9,
// runs Calculate and carries the results into the return, Schedules 4 and 11 and the provinces.
//
// Which lines are set for the user: the five "_slip"/"_fromslip" amounts and lines 19 and 26 by
// the recalculation; lines 1 to 3, 5 to 7, 11, 12, 17, 18, 20, 22, 24, 25, 27, 29, 31 and 32 by
// Calculate. Line 16 is typed and only ever raised. Every amount is non-negative.
class FEDFORMS_EXPORT TaxData_Sch8 : public CTaxDataBase01
{
    Q_OBJECT

public:
    TaxData_Sch8();
    ~TaxData_Sch8() override;

    // The one page, titled by number, made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;

    // Adds no message; returns 0.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // Lines 8110, 8120, 8160, 8170, 8180, 8190, 8239 and 8240 in whole dollars.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // The schedule's totals and gross-ups from its own lines; returns 0.
    int Calculate();

    // Gross-up rates of dividends retained or not designated by the trust.
    static constexpr double kEligibleGrossUpRate = 0.38;
    static constexpr double kNonEligibleGrossUpRate = 0.15;

    // --- Part A, investment income and carrying charges ---
    // Line 1, actual amount of dividends other than eligible dividends from taxable Canadian
    // corporations: from the slips (recalculation), other amount, and their sum (Calculate)
    CFloatField fld_ws_8110_slip{{this, "fld_ws_8110_slip"}, 0.0, 0};
    CFloatField fld_ws_8110_other{{this, "fld_ws_8110_other"}, 0.0, 0};
    CFloatField fld_8110{{this, "fld_8110"}, 0.0, 8110};
    // Line 2, actual amount of eligible dividends from specified taxable Canadian corporations
    CFloatField fld_ws_8120_slip{{this, "fld_ws_8120_slip"}, 0.0, 0};
    CFloatField fld_ws_8120_other{{this, "fld_ws_8120_other"}, 0.0, 0};
    CFloatField fld_8120{{this, "fld_8120"}, 0.0, 8120};
    // Line 3, lines 1 and 2 (line 3 of the return); Calculate
    CFloatField fld_after_8120{{this, "fld_after_8120"}, 0.0, 0};
    // Line 4, interest from foreign sources
    CFloatField fld_FrgnInterest{{this, "fld_FrgnInterest"}, 0.0, 0};
    // Line 5, other foreign investment income: from the slips, other, sum (Calculate)
    CFloatField fld_ws_OtherFrgnInvInc_slip{{this, "fld_ws_OtherFrgnInvInc_slip"}, 0.0, 0};
    CFloatField fld_ws_OtherFrgnInvInc_other{{this, "fld_ws_OtherFrgnInvInc_other"}, 0.0, 0};
    CFloatField fld_FrgnOtherInvInc{{this, "fld_FrgnOtherInvInc"}, 0.0, 0};
    // Line 6, total foreign investment income (line 4 of the return); Calculate
    CFloatField fld_TotalFrnInvInc{{this, "fld_TotalFrnInvInc"}, 0.0, 0};
    // Line 7, interest from bonds, trust companies and banks: from the slips, other, sum (Calculate)
    CFloatField fld_ws_interest_fromslip{{this, "fld_ws_interest_fromslip"}, 0.0, 0};
    CFloatField fld_ws_interest_other{{this, "fld_ws_interest_other"}, 0.0, 0};
    CFloatField fld_Interest{{this, "fld_Interest"}, 0.0, 0};
    // Line 8, other deposits
    CFloatField fld_OtherDeposits{{this, "fld_OtherDeposits"}, 0.0, 0};
    // Line 9, mortgages, notes and other securities
    CFloatField fld_Mortgages{{this, "fld_Mortgages"}, 0.0, 0};
    // Line 10, other dividends
    CFloatField fld_OtherDiv{{this, "fld_OtherDiv"}, 0.0, 0};
    // Line 11, other investment income: from the slips, other, sum (Calculate)
    CFloatField fld_ws_OtherOther_slip{{this, "fld_ws_OtherOther_slip"}, 0.0, 0};
    CFloatField fld_ws_OtherOther_1{{this, "fld_ws_OtherOther_1"}, 0.0, 0};
    CFloatField fld_OtherInv{{this, "fld_OtherInv"}, 0.0, 0};
    // Line 12, total other investment income, lines 7 to 11 (line 5 of the return); Calculate
    CFloatField fld_TotalOther{{this, "fld_TotalOther"}, 0.0, 0};
    // Lines 13 to 16, carrying charges: interest on money borrowed, management and custody fees,
    // investment counsel fees, other (raised to the slips' carrying charges by the recalculation)
    CFloatField fld_8160{{this, "fld_8160"}, 0.0, 8160};
    CFloatField fld_8170{{this, "fld_8170"}, 0.0, 8170};
    CFloatField fld_8180{{this, "fld_8180"}, 0.0, 8180};
    CFloatField fld_8190{{this, "fld_8190"}, 0.0, 8190};
    // Line 17, total carrying charges (line 21 of the return); Calculate
    CFloatField fld_after_8190{{this, "fld_after_8190"}, 0.0, 0};

    // --- Part B, gross-up of dividends retained or not designated ---
    // Line 18, eligible dividends (line 2); Calculate
    CFloatField fld_TotalEgblDiv{{this, "fld_TotalEgblDiv"}, 0.0, 0};
    // Line 19, designated to beneficiaries (Schedule 9, line 949); recalculation
    CFloatField fld_EgblDivToBene{{this, "fld_EgblDivToBene"}, 0.0, 0};
    // Line 20, not designated, not below 0; Calculate
    CFloatField fld_EgblDivNotDsgn{{this, "fld_EgblDivNotDsgn"}, 0.0, 0};
    // Line 21, allocated but not designated to non-resident beneficiaries
    CFloatField fld_8239{{this, "fld_8239"}, 0.0, 8239};
    // Line 22, available for gross-up, not below 0; Calculate
    CFloatField fld_EgblDivToGrossup{{this, "fld_EgblDivToGrossup"}, 0.0, 0};
    // Line 24, gross-up at 38%; Calculate
    CFloatField fld_EgblDivGrossedup{{this, "fld_EgblDivGrossedup"}, 0.0, 0};
    // Line 25, dividends other than eligible dividends (line 1); Calculate
    CFloatField fld_NonEgblDiv{{this, "fld_NonEgblDiv"}, 0.0, 0};
    // Line 26, designated to beneficiaries (Schedule 9, line 923); recalculation
    CFloatField fld_NonEgblDivToBene{{this, "fld_NonEgblDivToBene"}, 0.0, 0};
    // Line 27, not designated, not below 0; Calculate
    CFloatField fld_NonEgblDivNotDsgn{{this, "fld_NonEgblDivNotDsgn"}, 0.0, 0};
    // Line 28, allocated but not designated to non-resident beneficiaries
    CFloatField fld_8240{{this, "fld_8240"}, 0.0, 8240};
    // Line 29, available for gross-up, not below 0; Calculate
    CFloatField fld_NonEgblDivToGrossup{{this, "fld_NonEgblDivToGrossup"}, 0.0, 0};
    // Line 31, gross-up at 15%; Calculate
    CFloatField fld_NonEgblDivGrossedup{{this, "fld_NonEgblDivGrossedup"}, 0.0, 0};
    // Line 32, total gross-up, lines 24 and 31 (line 49 of the return); Calculate
    CFloatField fld_TotallDivGrossedup{{this, "fld_TotallDivGrossedup"}, 0.0, 0};
};
