#pragma once

#include "fedforms_global.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataBase01.h"

#include <list>

// Form T2043, return of fuel charge proceeds to farmers tax credit (form id 58), for the farming
// expenses of a trust in the designated provinces Ontario, Manitoba, Saskatchewan and Alberta.
//
// Chart A works out the gross eligible farming expenses (line 67061); Chart B allocates them to
// each province. Part 2 gives each province's credit on the expenses of the businesses in that one
// province, Part 4 takes the credits of businesses in several provinces (worked out on Chart C,
// which the form does not carry) while box 67062 is ticked, and Part 5 adds the partnership credits
// into the total 5D, which the recalculation of a trust return carries to line 920 of the return.
//
// Which lines are set, by Calculate01: line 67061, the credits 2A to 2E, Part 3, 4E, 5A to 5D,
// Chart A amounts 5 and 6 and Chart B rows 3 and 6 to 9. Everything else is typed; 4A to 4D are
// cleared while the box is clear.
class FEDFORMS_EXPORT TaxData_T2043 : public CTaxDataBase01
{
    Q_OBJECT

public:
    TaxData_T2043();
    ~TaxData_T2043() override;

    // Four checks, in this order: credits 5A or 5B claimed with line 67061 under $25,000, and lines
    // 67061, 67075 and 67076 each below the sum of the lines it totals. Returns the number of
    // messages added.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // Page 1 (the box, Parts 1 to 4) and page 2 (Part 5, Charts A and B), each made when its tab is
    // first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // Lines 67061 and 67063 to 67066 in whole dollars, 67062 "1" while the box is ticked.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // Every set line from the typed ones; returns 0. A second call changes nothing.
    int Calculate01();

    // The payment rate of the 2025 calendar year, one for every designated province ($2.50 for each
    // $1,000 of eligible farming expenses).
    static constexpr double kPaymentRate = 0.0025;
    // Line 67061 below this, the credits of 5A and 5B cannot be claimed.
    static constexpr double kEligibilityThreshold = 25000.0;

    // --- Part 1 ---
    // Box 67062: several farming businesses with permanent establishments in more than one province
    // or territory; the preparer's answer, which opens Part 4
    CBoolField fld_b67062{{this, "fld_b67062"}, 0, 0};
    // Line 67061: total gross eligible farming expenses, Chart A amount 6; Calculate01
    CFloatField fld_67061{{this, "fld_67061"}, 0.0, 67061};
    // --- Part 2: eligible farming expenses of the businesses in one designated province, and the
    // province's credit (2A to 2D; Calculate01) ---
    // ON, line 67063 and amount 2A
    CFloatField fld_67063{{this, "fld_67063"}, 0.0, 67063};
    CFloatField fld_67063Credit{{this, "fld_67063Credit"}, 0.0, 0};
    // MB, line 67064 and amount 2B
    CFloatField fld_67064{{this, "fld_67064"}, 0.0, 67064};
    CFloatField fld_67064Credit{{this, "fld_67064Credit"}, 0.0, 0};
    // SK, line 67065 and amount 2C
    CFloatField fld_67065{{this, "fld_67065"}, 0.0, 67065};
    CFloatField fld_67065Credit{{this, "fld_67065Credit"}, 0.0, 0};
    // AB, line 67066 and amount 2D
    CFloatField fld_67066{{this, "fld_67066"}, 0.0, 67066};
    CFloatField fld_67066Credit{{this, "fld_67066Credit"}, 0.0, 0};
    // Amount 2E: 2A to 2D; Calculate01
    CFloatField fld_TotalFarmCredit{{this, "fld_TotalFarmCredit"}, 0.0, 0};
    // --- Part 3: gross income (67067 to 67070) and salaries and wages (67071 to 67074) allocated
    // to ON, MB, SK and AB, and their totals in all provinces and territories (67075, 67076): Chart
    // B's rows 1, 4, 2 and 5 through Calculate01 ---
    CFloatField fld_67067{{this, "fld_67067"}, 0.0, 67067};
    CFloatField fld_67068{{this, "fld_67068"}, 0.0, 67068};
    CFloatField fld_67069{{this, "fld_67069"}, 0.0, 67069};
    CFloatField fld_67070{{this, "fld_67070"}, 0.0, 67070};
    CFloatField fld_67071{{this, "fld_67071"}, 0.0, 67071};
    CFloatField fld_67072{{this, "fld_67072"}, 0.0, 67072};
    CFloatField fld_67073{{this, "fld_67073"}, 0.0, 67073};
    CFloatField fld_67074{{this, "fld_67074"}, 0.0, 67074};
    CFloatField fld_67075{{this, "fld_67075"}, 0.0, 67075};
    CFloatField fld_67076{{this, "fld_67076"}, 0.0, 67076};
    // --- Part 4: credits of the businesses in more than one province (Chart C), ON, MB, SK and AB,
    // cleared while the box is clear; 4E their total (Calculate01) ---
    CFloatField fld_part4_4A{{this, "fld_part4_4A"}, 0.0, 0};
    CFloatField fld_part4_4B{{this, "fld_part4_4B"}, 0.0, 0};
    CFloatField fld_part4_4C{{this, "fld_part4_4C"}, 0.0, 0};
    CFloatField fld_part4_4D{{this, "fld_part4_4D"}, 0.0, 0};
    CFloatField fld_part4_4E{{this, "fld_part4_4E"}, 0.0, 0};
    // --- Part 5: 5A (2E) and 5B (4E); Calculate01 ---
    CFloatField fld_part5_5A{{this, "fld_part5_5A"}, 0.0, 0};
    CFloatField fld_part5_5B{{this, "fld_part5_5B"}, 0.0, 0};
    // Credits allocated from partnerships (box 237 of the T5013 slips), ON, MB, SK and AB
    CFloatField fld_67079{{this, "fld_67079"}, 0.0, 67079};
    CFloatField fld_67080{{this, "fld_67080"}, 0.0, 67080};
    CFloatField fld_67081{{this, "fld_67081"}, 0.0, 67081};
    CFloatField fld_67082{{this, "fld_67082"}, 0.0, 67082};
    // 5C: the partnership credits; 5D: the total credit, line 920 of the return; Calculate01
    CFloatField fld_part5_5C{{this, "fld_part5_5C"}, 0.0, 0};
    CFloatField fld_part5_5D{{this, "fld_part5_5D"}, 0.0, 0};
    // --- Chart A: 1 total farming expenses (line 9898 of form T2042), 2 mandatory and 3 optional
    // inventory adjustments (lines 9937 and 9938), 4 expenses of non-arm's length transactions;
    // 5, amounts 2 to 4, and 6, the gross eligible farming expenses (1 minus 5), Calculate01 ---
    CFloatField fld_ChartA_line1{{this, "fld_ChartA_line1"}, 0.0, 0};
    CFloatField fld_ChartA_line2{{this, "fld_ChartA_line2"}, 0.0, 0};
    CFloatField fld_ChartA_line3{{this, "fld_ChartA_line3"}, 0.0, 0};
    CFloatField fld_ChartA_line4{{this, "fld_ChartA_line4"}, 0.0, 0};
    CFloatField fld_ChartA_line5{{this, "fld_ChartA_line5"}, 0.0, 0};
    CFloatField fld_ChartA_line6{{this, "fld_ChartA_line6"}, 0.0, 0};
    // --- Chart B, row by row, ON, MB, SK and AB in each: 1 gross income allocated to the
    // province, 2 total gross income, 3 the percentage of 1 in 2, 4 salaries and wages allocated,
    // 5 total salaries and wages, 6 the percentage of 4 in 5, 7 rows 3 and 6, 8 the percentage of
    // the expenses allocated (half of 7 when both totals are present), 9 the expenses allocated;
    // rows 3 and 6 to 9 Calculate01 ---
    CFloatField fld_chartB_ON_1{{this, "fld_chartB_ON_1"}, 0.0, 0};
    CFloatField fld_chartB_MB_1{{this, "fld_chartB_MB_1"}, 0.0, 0};
    CFloatField fld_chartB_SK_1{{this, "fld_chartB_SK_1"}, 0.0, 0};
    CFloatField fld_chartB_AB_1{{this, "fld_chartB_AB_1"}, 0.0, 0};
    CFloatField fld_chartB_ON_2{{this, "fld_chartB_ON_2"}, 0.0, 0};
    CFloatField fld_chartB_MB_2{{this, "fld_chartB_MB_2"}, 0.0, 0};
    CFloatField fld_chartB_SK_2{{this, "fld_chartB_SK_2"}, 0.0, 0};
    CFloatField fld_chartB_AB_2{{this, "fld_chartB_AB_2"}, 0.0, 0};
    CPercentField fld_chartB_ON_3{{this, "fld_chartB_ON_3"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CPercentField fld_chartB_MB_3{{this, "fld_chartB_MB_3"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CPercentField fld_chartB_SK_3{{this, "fld_chartB_SK_3"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CPercentField fld_chartB_AB_3{{this, "fld_chartB_AB_3"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CFloatField fld_chartB_ON_4{{this, "fld_chartB_ON_4"}, 0.0, 0};
    CFloatField fld_chartB_MB_4{{this, "fld_chartB_MB_4"}, 0.0, 0};
    CFloatField fld_chartB_SK_4{{this, "fld_chartB_SK_4"}, 0.0, 0};
    CFloatField fld_chartB_AB_4{{this, "fld_chartB_AB_4"}, 0.0, 0};
    CFloatField fld_chartB_ON_5{{this, "fld_chartB_ON_5"}, 0.0, 0};
    CFloatField fld_chartB_MB_5{{this, "fld_chartB_MB_5"}, 0.0, 0};
    CFloatField fld_chartB_SK_5{{this, "fld_chartB_SK_5"}, 0.0, 0};
    CFloatField fld_chartB_AB_5{{this, "fld_chartB_AB_5"}, 0.0, 0};
    CPercentField fld_chartB_ON_6{{this, "fld_chartB_ON_6"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CPercentField fld_chartB_MB_6{{this, "fld_chartB_MB_6"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CPercentField fld_chartB_SK_6{{this, "fld_chartB_SK_6"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CPercentField fld_chartB_AB_6{{this, "fld_chartB_AB_6"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CPercentField fld_chartB_ON_7{{this, "fld_chartB_ON_7"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CPercentField fld_chartB_MB_7{{this, "fld_chartB_MB_7"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CPercentField fld_chartB_SK_7{{this, "fld_chartB_SK_7"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CPercentField fld_chartB_AB_7{{this, "fld_chartB_AB_7"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CPercentField fld_chartB_ON_8{{this, "fld_chartB_ON_8"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CPercentField fld_chartB_MB_8{{this, "fld_chartB_MB_8"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CPercentField fld_chartB_SK_8{{this, "fld_chartB_SK_8"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CPercentField fld_chartB_AB_8{{this, "fld_chartB_AB_8"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CFloatField fld_chartB_ON_9{{this, "fld_chartB_ON_9"}, 0.0, 0};
    CFloatField fld_chartB_MB_9{{this, "fld_chartB_MB_9"}, 0.0, 0};
    CFloatField fld_chartB_SK_9{{this, "fld_chartB_SK_9"}, 0.0, 0};
    CFloatField fld_chartB_AB_9{{this, "fld_chartB_AB_9"}, 0.0, 0};
};
