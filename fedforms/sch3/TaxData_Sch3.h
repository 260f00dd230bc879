#pragma once

#include "fedforms_global.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataBase01.h"

#include <list>

// Schedule 3 of the T3 return, "Eligible Taxable Capital Gains" (form 15): the part of the net
// taxable capital gains a personal trust designates to beneficiaries that is eligible for their
// capital gains deduction. Part 1 works out the trust's annual gains limit (lines 1 to 12), Part 2
// its cumulative gains limit (lines 13 to 23, with the 1985 to 1991 chart of page 2 giving line
// 17) and Part 3 its eligible taxable capital gains (lines 24 to 30). The line numbers are the
// page's.
//
// Lines 1, 2, 5, 7 and 10 are filled by the recalculation of the return from Schedules 1 and 2,
// form T1055 and the T3 return; lines 13, 16, 21, 26 and 27 and chart columns 1 and 2 are typed;
// Calculate sets every other line. Lines 5 and 6 go on to Schedule 4. Line 30 is only shown (the
// preparer uses it on Schedule 9) and is never filed.
class FEDFORMS_EXPORT TaxData_Sch3 : public CTaxDataBase01
{
    Q_OBJECT

public:
    TaxData_Sch3();
    ~TaxData_Sch3() override;

    // Page 1 (the three parts) and page 2 (the chart), titled by number, each made when its tab is
    // first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // Adds no message; returns 0.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // Lines 3200, 3230, 3321 and 3322 in whole dollars; line 3340 never.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // The chart, then Parts 1 to 3 from the current lines; returns 0.
    int Calculate();
    // The chart: columns 4 and 5 of every year and their total (line 17), which it returns.
    double CalcAdjustedLoss();

    // --- Part 1, annual gains limit ---
    // Line 1, eligible capital gains (losses) for the year (Schedule 1 lines 1 and 2, T1055 lines
    // 1 and 2); recalculation
    CFloatField fld_partEligibleCC{{this, "fld_partEligibleCC"}, 0.0, 0};
    // Line 2, lines 1 and 2 of column 3 of Schedule 2; recalculation
    CFloatField fld_part1TotalSch2{{this, "fld_part1TotalSch2"}, 0.0, 0};
    // Line 3, line 1 plus line 2; Calculate
    CFloatField fld_part1Subtotal_1{{this, "fld_part1Subtotal_1"}, 0.0, 0};
    // Line 4, half of line 3; Calculate
    CFloatField fld_part1Subtotal_1_half{{this, "fld_part1Subtotal_1_half"}, 0.0, 0};
    // Line 5, total taxable capital gains (or net capital losses) for the year; recalculation
    CFloatField fld_part1TotalTaxableCC{{this, "fld_part1TotalTaxableCC"}, 0.0, 0};
    // Line 6, total qualifying taxable capital gains, the lesser of lines 4 and 5 (may be
    // negative: no floor is printed there); Calculate
    CFloatField fld_part1QualifyTaxableCC{{this, "fld_part1QualifyTaxableCC"}, 0.0, 0};
    // Line 7, net capital losses of other years deducted this year (line 34 of the return);
    // recalculation
    CFloatField fld_part1NetCC{{this, "fld_part1NetCC"}, 0.0, 0};
    // Line 8's operands, copies of lines 5 and 6; Calculate
    CFloatField fld_part1Line5{{this, "fld_part1Line5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_part1Line6{{this, "fld_part1Line6"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 8, line 5 minus line 6; Calculate
    CFloatField fld_Line8{{this, "fld_Line8"}, 0.0, 0};
    // Line 9, line 7 minus line 8, not below 0; Calculate
    CFloatField fld_AfterLine8{{this, "fld_AfterLine8"}, 0.0, 0};
    // Line 10, allowable business investment losses (line 18 of the return); recalculation
    CFloatField fld_AllowableBIL{{this, "fld_AllowableBIL"}, 0.0, 0};
    // Line 11, line 9 plus line 10; Calculate
    CFloatField fld_TotalLoss{{this, "fld_TotalLoss"}, 0.0, 0};
    // Line 12, annual gains limit, line 6 minus line 11, not below 0; Calculate
    CFloatField fld_part1AnnualGain{{this, "fld_part1AnnualGain"}, 0.0, 0};

    // --- Part 2, cumulative gains limit ---
    // Line 13, qualifying taxable capital gains reported after 1984 and before this year (line 15
    // of last year's Schedule 3); typed
    CFloatField fld_3200{{this, "fld_3200"}, 0.0, 3200};
    // Line 14, line 6; Calculate
    CFloatField fld_part2FromLine6{{this, "fld_part2FromLine6"}, 0.0, 0};
    // Line 15, line 13 plus line 14; Calculate
    CFloatField fld_part2CCDeduction{{this, "fld_part2CCDeduction"}, 0.0, 0};
    // Line 16, cumulative loss amount reported after 1984 (line 20 of last year's Schedule 3); typed
    CFloatField fld_part2LossAfter1984{{this, "fld_part2LossAfter1984"}, 0.0, 0};
    // Line 18, adjusted cumulative loss amount, line 16 minus line 17 (no floor); Calculate
    CFloatField fld_3230{{this, "fld_3230"}, 0.0, 3230};
    // Line 19, line 11; Calculate
    CFloatField fld_part2LossUsed{{this, "fld_part2LossUsed"}, 0.0, 0};
    // Line 20, line 18 plus line 19; Calculate
    CFloatField fld_part2CumulativeLoss{{this, "fld_part2CumulativeLoss"}, 0.0, 0};
    // Line 21, cumulative net investment loss (line 28 of Schedule 4); typed
    CFloatField fld_part2CumulativeNetLoss{{this, "fld_part2CumulativeNetLoss"}, 0.0, 0};
    // Line 22, line 20 plus line 21; Calculate
    CFloatField fld_part2TotalLoss{{this, "fld_part2TotalLoss"}, 0.0, 0};
    // Line 23, cumulative gains limit, line 15 minus line 22, not below 0; Calculate
    CFloatField fld_part2GainsLimit{{this, "fld_part2GainsLimit"}, 0.0, 0};

    // --- Part 3, eligible taxable capital gains ---
    // Lines 24 and 25, lines 12 and 23; Calculate
    CFloatField fld_part3FromLine12{{this, "fld_part3FromLine12"}, 0.0, 0};
    CFloatField fld_part3FromLine23{{this, "fld_part3FromLine23"}, 0.0, 0};
    // Line 26, eligible taxable capital gains designated in earlier years (line 28 of last year's
    // Schedule 3); typed
    CFloatField fld_3321{{this, "fld_3321"}, 0.0, 3321};
    // Line 27, line 930 of last year's Schedule 9; typed
    CFloatField fld_3322{{this, "fld_3322"}, 0.0, 3322};
    // Line 28, line 26 plus line 27; Calculate
    CFloatField fld_part3TCCSubtotal{{this, "fld_part3TCCSubtotal"}, 0.0, 0};
    // Line 29, line 25 minus line 28, not below 0; Calculate
    CFloatField fld_part3Subtotal{{this, "fld_part3Subtotal"}, 0.0, 0};
    // Line 30, eligible taxable capital gains, the lesser of lines 24 and 29; Calculate
    CFloatField fld_3340{{this, "fld_3340"}, 0.0, 3340};

    // --- Page 2, adjusted cumulative loss amount reported after 1984 and before this year ---
    // One row per year from 1985 to 1991: column 1, net capital losses of other years claimed in
    // the year, and column 2, reserves for dispositions before 1985 (typed); column 4, the taxable
    // part of the reserve (column 2 times the year's inclusion rate), and column 5, the lesser of
    // columns 1 and 4, not below 0 (Calculate). Column 3, the rate, is printed only.
    CFloatField fld_1985NetLossOtherYears{{this, "fld_1985NetLossOtherYears"}, 0.0, 0};
    CFloatField fld_1985ReservePre1985{{this, "fld_1985ReservePre1985"}, 0.0, 0};
    CFloatField fld_1985TaxableReserve{{this, "fld_1985TaxableReserve"}, 0.0, 0};
    CFloatField fld_1985AdjLoss{{this, "fld_1985AdjLoss"}, 0.0, 0};
    CFloatField fld_1986NetLossOtherYears{{this, "fld_1986NetLossOtherYears"}, 0.0, 0};
    CFloatField fld_1986ReservePre1985{{this, "fld_1986ReservePre1985"}, 0.0, 0};
    CFloatField fld_1986TaxableReserve{{this, "fld_1986TaxableReserve"}, 0.0, 0};
    CFloatField fld_1986AdjLoss{{this, "fld_1986AdjLoss"}, 0.0, 0};
    CFloatField fld_1987NetLossOtherYears{{this, "fld_1987NetLossOtherYears"}, 0.0, 0};
    CFloatField fld_1987ReservePre1985{{this, "fld_1987ReservePre1985"}, 0.0, 0};
    CFloatField fld_1987TaxableReserve{{this, "fld_1987TaxableReserve"}, 0.0, 0};
    CFloatField fld_1987AdjLoss{{this, "fld_1987AdjLoss"}, 0.0, 0};
    CFloatField fld_1988NetLossOtherYears{{this, "fld_1988NetLossOtherYears"}, 0.0, 0};
    CFloatField fld_1988ReservePre1985{{this, "fld_1988ReservePre1985"}, 0.0, 0};
    CFloatField fld_1988TaxableReserve{{this, "fld_1988TaxableReserve"}, 0.0, 0};
    CFloatField fld_1988AdjLoss{{this, "fld_1988AdjLoss"}, 0.0, 0};
    CFloatField fld_1989NetLossOtherYears{{this, "fld_1989NetLossOtherYears"}, 0.0, 0};
    CFloatField fld_1989ReservePre1985{{this, "fld_1989ReservePre1985"}, 0.0, 0};
    CFloatField fld_1989TaxableReserve{{this, "fld_1989TaxableReserve"}, 0.0, 0};
    CFloatField fld_1989AdjLoss{{this, "fld_1989AdjLoss"}, 0.0, 0};
    CFloatField fld_1990NetLossOtherYears{{this, "fld_1990NetLossOtherYears"}, 0.0, 0};
    CFloatField fld_1990ReservePre1985{{this, "fld_1990ReservePre1985"}, 0.0, 0};
    CFloatField fld_1990TaxableReserve{{this, "fld_1990TaxableReserve"}, 0.0, 0};
    CFloatField fld_1990AdjLoss{{this, "fld_1990AdjLoss"}, 0.0, 0};
    CFloatField fld_1991NetLossOtherYears{{this, "fld_1991NetLossOtherYears"}, 0.0, 0};
    CFloatField fld_1991ReservePre1985{{this, "fld_1991ReservePre1985"}, 0.0, 0};
    CFloatField fld_1991TaxableReserve{{this, "fld_1991TaxableReserve"}, 0.0, 0};
    CFloatField fld_1991AdjLoss{{this, "fld_1991AdjLoss"}, 0.0, 0};
    // Line 17, the total of column 5; Calculate
    CFloatField fld_totalAdjLossAfter1984{{this, "fld_totalAdjLossAfter1984"}, 0.0, 0};
};
