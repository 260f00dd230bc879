#pragma once

#include "fedforms_global.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataBase01.h"

#include <list>

// The SIFT trust income tax calculation (form id 48): the tax of a specified investment
// flow-through trust on its taxable distributions, in eight charts. Charts 1 to 5 are computed;
// Charts 6 to 8 are worksheets whose amounts the user enters and nothing reads.
//
// The recalculation of a trust return gives it the trust's taxable income and line 949 of
// Schedule 9 and runs Calculate. For a SIFT trust (type code 338) Schedule 11 takes line C of
// Chart 2 as its line 10, Schedule 8 takes line C of Chart 5 as its line 19, and the Alberta form
// takes line C of Chart 3 as its taxable income; for any other trust the charts feed nothing.
//
// Rates are percentages (15 means 15%). The rates of Chart 2 are stored with four decimals.
//
// Which lines are set for the user: Chart 1 line A and Chart 5 line A by the recalculation;
// Chart 1 lines B and C, every Chart 2 amount but the rates, Chart 3, Chart 4 lines B and C and
// Chart 5 lines B and C by Calculate. Everything else is typed.
class FEDFORMS_EXPORT TaxData_CHRTS_SIFT : public CTaxDataBase01
{
    Q_OBJECT

public:
    TaxData_CHRTS_SIFT();
    ~TaxData_CHRTS_SIFT() override;

    // The two pages, titled by number, each made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;

    // Adds no message; returns 0.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // Lines 57, 473 and 8241 in whole dollars.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // Charts 1 to 5; returns 0.
    int Calculate();

    // Rate of Chart 2 line A.
    static constexpr double kFederalRate = 0.33;

    // --- Charts 1 to 5, computed ---
    // Chart 1 line A: taxable income (line 43 of the return); recalculation
    CFloatField fld_taxableIncome{{this, "fld_taxableIncome"}, 0.0, 0};
    // Chart 1: non-deductible distribution amount
    CFloatField fld_473{{this, "fld_473"}, 0.0, 473};
    // Chart 1: the rate (percent) by which the line 473 amount is divided
    CFloatField fld_rate1{{this, "fld_rate1"}, 0.0, 0};
    // Chart 1 line B: line 473 divided by that rate; Calculate
    CFloatField fld_chart1LineB{{this, "fld_chart1LineB"}, 0.0, 0};
    // Chart 1 line C: taxable SIFT trust distributions, line A or B, whichever is less; Calculate
    CFloatField fld_57{{this, "fld_57"}, 0.0, 57};
    // Chart 2: taxable income (line A, Chart 1); Calculate
    CFloatField fld_chart2TaxableIncome{{this, "fld_chart2TaxableIncome"}, 0.0, 0};
    // Chart 2 line A: taxable income x 33%; Calculate
    CFloatField fld_chart2LineA{{this, "fld_chart2LineA"}, 0.0, 0};
    // Chart 2: taxable SIFT trust distributions (line C, Chart 1); Calculate
    CFloatField fld_chart2From57{{this, "fld_chart2From57"}, 0.0, 0};
    // Chart 2: the rate (percent) of line B; may be negative, which lowers line A
    CFloatField fld_rate2{{this, "fld_rate2"}, false, 0.0, 0, false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Chart 2 line B: the distributions x the rate of line B; Calculate
    CFloatField fld_chart2LineB{{this, "fld_chart2LineB"}, 0.0, 0};
    // Chart 2 line C: tax payable by the SIFT trust, line A plus line B (negative when line B
    // outweighs line A); Calculate
    CFloatField fld_11080{{this, "fld_11080"}, 0.0, 11080};
    // Chart 2, provincial or territorial part: the taxable SIFT trust distributions; Calculate
    CFloatField fld_11152{{this, "fld_11152"}, 0.0, 11152};
    // Chart 2, provincial or territorial part: the provincial or territorial SIFT tax rate (percent)
    CFloatField fld_rate3{{this, "fld_rate3"}, 0.0, 0};
    // Chart 2 line D: the provincial or territorial part of the SIFT trust's tax; Calculate
    CFloatField fld_chart2LineD{{this, "fld_chart2LineD"}, 0.0, 0};
    // Chart 3 line A: taxable income; Calculate
    CFloatField fld_chart3TaxableIncome{{this, "fld_chart3TaxableIncome"}, 0.0, 0};
    // Chart 3 line B: taxable SIFT trust distributions; Calculate
    CFloatField fld_chart3From57{{this, "fld_chart3From57"}, 0.0, 0};
    // Chart 3 line C: provincial or territorial taxable income, line A minus line B; Calculate
    CFloatField fld_58{{this, "fld_58"}, 0.0, 58};
    // Chart 4 line A: net income (line 32 of the return)
    CFloatField fld_chart4NetIncome{{this, "fld_chart4NetIncome"}, 0.0, 0};
    // Chart 4 line B: taxable SIFT trust distributions; Calculate
    CFloatField fld_chart4From57{{this, "fld_chart4From57"}, 0.0, 0};
    // Chart 4 line C: adjusted net income, line A minus line B (may be negative); Calculate
    CFloatField fld_chart4AdjNetIncome{{this, "fld_chart4AdjNetIncome"}, 0.0, 0};
    // Chart 5 line A: line 949 of Schedule 9; recalculation
    CFloatField fld_chart5From949{{this, "fld_chart5From949"}, 0.0, 0};
    // Chart 5 line B: the line 473 amount of Chart 1; Calculate
    CFloatField fld_chart5From473{{this, "fld_chart5From473"}, 0.0, 0};
    // Chart 5 line C: line A minus line B, not below 0 (line 19 of Schedule 8); Calculate
    CFloatField fld_8241{{this, "fld_8241"}, 0.0, 8241};

    // --- Charts 6 to 8, worksheets the user fills in ---
    // Chart 6 line 1: net provincial income
    CFloatField fld_chart6NetProvIncome{{this, "fld_chart6NetProvIncome"}, 0.0, 0};
    // Chart 6 line 2: total net income
    CFloatField fld_chart6TotalNetIncome{{this, "fld_chart6TotalNetIncome"}, 0.0, 0};
    // Chart 6 line 3 (and line 5): line 1 divided by line 2
    CFloatField fld_chart6Line1Divide{{this, "fld_chart6Line1Divide"}, 0.0, 0};
    // Chart 6 line 4: from Schedule 11 (or Schedule 12 under minimum tax)
    CFloatField fld_chart6FromLine20Or51{{this, "fld_chart6FromLine20Or51"}, 0.0, 0};
    // Chart 6 line 6: line 4 x line 5
    CFloatField fld_chart6Line1MultLine5{{this, "fld_chart6Line1MultLine5"}, 0.0, 0};
    // Chart 6 line 8: refundable Quebec abatement, line 6 x 16.5%
    CFloatField fld_chart6QCRefund{{this, "fld_chart6QCRefund"}, 0.0, 0};
    // Chart 7: days in period 1
    CFloatField fld_chart7DaysPeriod1{{this, "fld_chart7DaysPeriod1"}, 0.0, 0};
    // Chart 7: days in the tax year
    CFloatField fld_chart7DaysYear1{{this, "fld_chart7DaysYear1"}, 0.0, 0};
    // Chart 7: their ratio
    CFloatField fld_chart7DaysRatio1{{this, "fld_chart7DaysRatio1"}, 0.0, 0};
    // Chart 7: the rate of period 1 (percent)
    CFloatField fld_chart7Rate1{{this, "fld_chart7Rate1"}, 0.0, 0};
    // Chart 7 line 1
    CFloatField fld_chart7Line1{{this, "fld_chart7Line1"}, 0.0, 0};
    // Chart 7: days in period 2
    CFloatField fld_chart7DaysPeriod2{{this, "fld_chart7DaysPeriod2"}, 0.0, 0};
    // Chart 7: days in the tax year
    CFloatField fld_chart7DaysYear2{{this, "fld_chart7DaysYear2"}, 0.0, 0};
    // Chart 7: their ratio
    CFloatField fld_chart7DaysRatio2{{this, "fld_chart7DaysRatio2"}, 0.0, 0};
    // Chart 7: the rate of period 2 (percent)
    CFloatField fld_chart7Rate2{{this, "fld_chart7Rate2"}, 0.0, 0};
    // Chart 7 line 2
    CFloatField fld_chart7Line2{{this, "fld_chart7Line2"}, 0.0, 0};
    // Chart 7 line 3: net corporate income tax rate, lines 1 and 2
    CFloatField fld_chart7NetIncomeRate{{this, "fld_chart7NetIncomeRate"}, 0.0, 0};
    // Chart 8 Part A: days in which the first rate applies
    CFloatField fld_chart8DaysInRate1{{this, "fld_chart8DaysInRate1"}, 0.0, 0};
    // Chart 8 Part A: days in the tax year
    CFloatField fld_chart8DaysYear1{{this, "fld_chart8DaysYear1"}, 0.0, 0};
    // Chart 8 Part A: their ratio
    CFloatField fld_chart8DaysRatio1{{this, "fld_chart8DaysRatio1"}, 0.0, 0};
    // Chart 8 Part A: the first rate (percent)
    CFloatField fld_chart8Rate1{{this, "fld_chart8Rate1"}, 0.0, 0};
    // Chart 8 Part A line 1
    CFloatField fld_chart8Line1{{this, "fld_chart8Line1"}, 0.0, 0};
    // Chart 8 Part A: days in which the second rate applies
    CFloatField fld_chart8DaysInRate2{{this, "fld_chart8DaysInRate2"}, 0.0, 0};
    // Chart 8 Part A: days in the tax year
    CFloatField fld_chart8DaysYear2{{this, "fld_chart8DaysYear2"}, 0.0, 0};
    // Chart 8 Part A: their ratio
    CFloatField fld_chart8DaysRatio2{{this, "fld_chart8DaysRatio2"}, 0.0, 0};
    // Chart 8 Part A: the second rate (percent)
    CFloatField fld_chart8Rate2{{this, "fld_chart8Rate2"}, 0.0, 0};
    // Chart 8 Part A line 2
    CFloatField fld_chart8Line2{{this, "fld_chart8Line2"}, 0.0, 0};
    // Chart 8 Part A line 3: general corporate income tax rate of the province or territory
    CFloatField fld_chart8GenIncomeRate{{this, "fld_chart8GenIncomeRate"}, 0.0, 0};
    // Chart 8 Part B: taxable SIFT distributions attributed to a province or territory
    CFloatField fld_chart8ProvDist{{this, "fld_chart8ProvDist"}, 0.0, 0};
    // Chart 8 Part B: total taxable SIFT distributions
    CFloatField fld_chart8TotalDist1{{this, "fld_chart8TotalDist1"}, 0.0, 0};
    // Chart 8 Part B: their ratio
    CFloatField fld_chart8DistRatio1{{this, "fld_chart8DistRatio1"}, 0.0, 0};
    // Chart 8 Part B: the general rate applied (percent)
    CFloatField fld_chart8DistRate1{{this, "fld_chart8DistRate1"}, 0.0, 0};
    // Chart 8 Part B line 4
    CFloatField fld_chart8Line4{{this, "fld_chart8Line4"}, 0.0, 0};
    // Chart 8 Part B line 5: total from all provinces or territories
    CFloatField fld_chart8TotalProvSIFT{{this, "fld_chart8TotalProvSIFT"}, 0.0, 0};
    // Chart 8 Part B: taxable SIFT distributions attributed to provinces or territories
    CFloatField fld_chart8ProvsDist{{this, "fld_chart8ProvsDist"}, 0.0, 0};
    // Chart 8 Part B: total taxable SIFT distributions
    CFloatField fld_chart8TotalDist2{{this, "fld_chart8TotalDist2"}, 0.0, 0};
    // Chart 8 Part B: their ratio (taken at 10% on the page)
    CFloatField fld_chart8DistRatio2{{this, "fld_chart8DistRatio2"}, 0.0, 0};
    // Chart 8 Part B line 6
    CFloatField fld_chart8Line6{{this, "fld_chart8Line6"}, 0.0, 0};
    // Chart 8 Part B line 7: the trust's provincial or territorial SIFT tax rate, lines 5 and 6
    CFloatField fld_chart8AllProvsRate{{this, "fld_chart8AllProvsRate"}, 0.0, 0};
};
