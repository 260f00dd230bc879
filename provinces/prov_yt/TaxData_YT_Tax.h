#pragma once

#include "provincial/ProvincialTaxForm.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxStairs.h"

#include <array>
#include <list>

// Form T3YT, Yukon Tax (form id 74), of a trust whose territory is Yukon: Step 1 (tax on taxable
// income: the five-column bracket chart for graduated rate estates and qualified disability
// trusts, the flat rate for every other trust), Step 2 (donations and gifts tax credit, lines 10
// to 12), Step 3 (Yukon tax, lines 13 to 28), the political contribution tax credit chart of line
// 26 and the minimum tax carryover chart of line 19.
//
// The Yukon manager copies the federal amounts in (taxable income, donations, dividends, Schedule
// 11's carryover, Schedule 12's additional tax and the territorial foreign tax credit) and runs the
// steps below; every line it or the steps write is the recalculation's, shown read-only. Lines 14
// (recovery tax) and 25 (political contributions) and lines A and B of the carryover chart are
// typed.
//
// Amounts are stored as each step says: "set" through the amount assignment (rounded to cents),
// "copy" unrounded; a floored amount never stays below 0.
class TaxData_YT_Tax : public CProvincialTaxForm
{
public:
    static constexpr ENUMTYPE_FORM kFormId = FORM_YT_TAX;
    static constexpr ENUMTYPE_PROVINCE kProvince = PROV_YT;

    // 2025 rates of form T3YT.
    static constexpr double kFlatRate = 0.15;               // line 9, trusts other than GRE and QDT
    static constexpr double kDonationLowRate = 0.064;       // line 10, the first $200 (12.80 at most)
    static constexpr double kDonationHighRate = 0.128;      // line 11
    static constexpr double kEligibleDividendFactor = 0.4365; // line 17 (12.02% of the grossed-up)
    // Line 18 (0.665% of the grossed-up). The published 2025 marginal rates imply 0.67% of the
    // grossed-up dividend (0.05137 of the gross-up); the factor stays until the 2025 form confirms it.
    static constexpr double kOtherDividendFactor = 0.051;
    // The minimum tax carryover chart: line E on the carryover from before 2025 (line C), line F on
    // the rest of line D (the ratio of Schedule 12's Yukon minimum tax).
    static constexpr double kCarryoverBeforeFactor = 0.4414;
    static constexpr double kCarryoverFactor = 0.439;
    // Line 26: 75% of the first $400, $300 and 50% of the part above $400 up to $750, $475 and one
    // third of the part above $750 up to $1,275 (the chart prints 0.3333); $650 above.
    static constexpr std::array<ContributionTier, 3> kPoliticalTiers{{{0.0, 0.75, 0.0},
                                                                      {400.0, 0.5, 300.0},
                                                                      {750.0, 1.0 / 3.0, 475.0}}};
    static constexpr double kPoliticalLimit = 1275.0;
    static constexpr double kPoliticalMaximumCredit = 650.0;

    TaxData_YT_Tax();
    ~TaxData_YT_Tax() override;

    // The one page, "Page 1", made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;

    // Adds no message; returns 0.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // Lines 14812 and 14821 in whole dollars, lines 14814, 14801, 14804, 14818, 14815, 14816,
    // 14802, 14810, 14820, 14851 and 14852 in cents.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // The steps, in the order the manager runs them; each returns 0 but the first.
    // The graduated tax on line 1, unrounded, filling the column of its bracket.
    double _privCalcTaxRaw();
    // Step 1: lines 2 to 9 and 13.
    int CalculateStep1();
    // Step 1, then lines 10 to 23 with the minimum tax carryover chart; line 22 is in.
    int CalculateB4FFT();
    // The political contribution chart and lines 26 to 28; line 24 is in.
    int Calculate();
    // The minimum tax carryover chart, lines C to G.
    int CalculateMinTaxCarryover();
    // The political contribution chart and line 26.
    int CalculatePoliticalCredit();

    // Lines 2, 4, 6 and 8 of the five columns of Step 1.
    std::array<BracketColumn, 5> bracketColumns();
    // Lines 1, 3, 5 and 7 of the three columns of the political contribution chart.
    std::array<BracketColumn, 3> politicalColumns();

    // Yukon's brackets, shared by every form; the first form made fills them.
    static STRUCT_TAX_STAIRS_JURISDICTION m_taxStairs;
    // Adds the five 2025 brackets when the table holds none.
    static void _initTaxStairs();

    // Line 1, taxable income (the return's)
    CFloatField fld_taxinc{{this, "fld_taxinc"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Step 1, line 2 of columns 1 to 5: the taxable income
    CFloatField fld_2_1{{this, "fld_2_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_2_2{{this, "fld_2_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_2_3{{this, "fld_2_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_2_4{{this, "fld_2_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_2_5{{this, "fld_2_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 4 of columns 1 to 5: line 2 minus the column's threshold (line 3)
    CFloatField fld_4_1{{this, "fld_4_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_4_2{{this, "fld_4_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_4_3{{this, "fld_4_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_4_4{{this, "fld_4_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_4_5{{this, "fld_4_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 6 of columns 1 to 5: line 4 times the column's rate (line 5)
    CFloatField fld_6_1{{this, "fld_6_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_6_2{{this, "fld_6_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_6_3{{this, "fld_6_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_6_4{{this, "fld_6_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_6_5{{this, "fld_6_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 8 of columns 1 to 5: line 6 plus the column's base tax (line 7)
    CFloatField fld_8_1{{this, "fld_8_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_8_2{{this, "fld_8_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_8_3{{this, "fld_8_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_8_4{{this, "fld_8_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_8_5{{this, "fld_8_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 9, trusts other than GRE and QDT: the amount of line 1
    CFloatField fld_line1{{this, "fld_line1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 9: Yukon tax at the flat rate
    CFloatField fld_line9{{this, "fld_line9"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Total donations and gifts (line 14 of Schedule 11A)
    CFloatField fld_14812{{this, "fld_14812"}, 0.0, 14812};
    // Line 10: the first $200 or less
    CFloatField fld_First200{{this, "fld_First200"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 10: credit on it
    CFloatField fld_Line10{{this, "fld_Line10"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 11: the remainder
    CFloatField fld_AfterFirst200{{this, "fld_AfterFirst200"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 11: credit on it
    CFloatField fld_Line11{{this, "fld_Line11"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 12: donations and gifts tax credit
    CFloatField fld_14814{{this, "fld_14814"}, false, 0.0, 14814, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 13: Yukon tax on taxable income (line 8 or line 9)
    CFloatField fld_14801{{this, "fld_14801"}, 0.0, 14801};
    // Line 14: Yukon recovery tax (line 43 of form T3QDT-WS), typed
    CFloatField fld_14804{{this, "fld_14804"}, 0.0, 14804};
    // Line 15: line 13 plus line 14
    CFloatField fld_after_14804{{this, "fld_after_14804"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 16: the donations and gifts tax credit (line 12)
    CFloatField fld_DntnTC{{this, "fld_DntnTC"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 17: the amount of line 24 of Schedule 8 (the gross-up of eligible dividends)
    CFloatField fld_EglbDiv{{this, "fld_EglbDiv"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 17: dividend tax credit on eligible dividends
    CFloatField fld_14818{{this, "fld_14818"}, false, 0.0, 14818, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 18: the amount of line 31 of Schedule 8 (the gross-up of other dividends)
    CFloatField fld_NonEglbDiv{{this, "fld_NonEglbDiv"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 18: dividend tax credit on other dividends
    CFloatField fld_14815{{this, "fld_14815"}, false, 0.0, 14815, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 19: minimum tax carryover (line G of its chart)
    CFloatField fld_14816{{this, "fld_14816"}, false, 0.0, 14816, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 20: total credits (lines 16 to 19)
    CFloatField fld_SubTotalCredit{{this, "fld_SubTotalCredit"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 21: line 15 minus line 20
    CFloatField fld_AfterSubTotalCredit{{this, "fld_AfterSubTotalCredit"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 22: Yukon additional tax for minimum tax purposes (Schedule 12, Chart 3, amount L)
    CFloatField fld_14802{{this, "fld_14802"}, 0.0, 14802};
    // Line 23: line 21 plus line 22
    CFloatField fld_14805{{this, "fld_14805"}, false, 0.0, 14805, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 24: Yukon foreign tax credit
    CFloatField fld_14810{{this, "fld_14810"}, 0.0, 14810};
    // Line 25: total Yukon political contributions, typed
    CFloatField fld_14821{{this, "fld_14821"}, 0.0, 14821};
    // Line 26: allowable political contribution tax credit (its chart), unrounded
    CFloatField fld_14820{{this, "fld_14820"}, 0.0, 14820};
    // Line 27: line 24 plus line 26
    CFloatField fld_after_14820{{this, "fld_after_14820"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 28: Yukon tax, line 23 minus line 27
    CFloatField fld_14840{{this, "fld_14840"}, false, 0.0, 14840, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Political contribution chart, amount A: the contributions of line 25
    CFloatField fld_PolCntrAmt{{this, "fld_PolCntrAmt"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Chart line 1 of columns 1 to 3: amount A
    CFloatField fld_A_1{{this, "fld_A_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_A_2{{this, "fld_A_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_A_3{{this, "fld_A_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Chart line 3: line 1 minus the column's contribution base (line 2)
    CFloatField fld_Don3_1{{this, "fld_Don3_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_Don3_2{{this, "fld_Don3_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_Don3_3{{this, "fld_Don3_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Chart line 5: line 3 times the column's credit rate (line 4)
    CFloatField fld_Don5_1{{this, "fld_Don5_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_Don5_2{{this, "fld_Don5_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_Don5_3{{this, "fld_Don5_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Chart line 7: line 5 plus the column's credit base (line 6)
    CFloatField fld_Don7_1{{this, "fld_Don7_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_Don7_2{{this, "fld_Don7_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_Don7_3{{this, "fld_Don7_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Minimum tax carryover chart, line A: the carryover available at the end of 2024 (line 12690
    // of the 2024 Schedule 12), typed
    CFloatField fld_line19A{{this, "fld_line19A"}, 0.0, 0};
    // Line B: the carryover applied in tax years ending after 2024 (line 11130 of Schedule 11 of
    // each such year), typed
    CFloatField fld_line19B{{this, "fld_line19B"}, 0.0, 0};
    // Line C: line A minus line B
    CFloatField fld_line19C{{this, "fld_line19C"}, 0.0, 0};
    // Line D: the federal minimum tax carryover claimed in the year (line 11130 of Schedule 11)
    CFloatField fld_11130{{this, "fld_11130"}, false, 0.0, 11130, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // The lesser of line C and line D
    CFloatField fld_14851{{this, "fld_14851"}, false, 0.0, 14851, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line E: line 14851 times 44.14%
    CFloatField fld_line19E{{this, "fld_line19E"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line D minus line C
    CFloatField fld_14852{{this, "fld_14852"}, false, 0.0, 14852, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line F: line 14852 times 43.90%
    CFloatField fld_line19F{{this, "fld_line19F"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line G: line E plus line F, carried to line 19
    CFloatField fld_line19G{{this, "fld_line19G"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
};
