#pragma once

#include "provincial/AtlanticTaxForm.h"
#include "provincial/ProvincialTaxForm.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxStairs.h"

#include <array>
#include <list>

// Form T3MB, Manitoba Tax (form id 70), of a trust whose province is Manitoba: Step 1 (tax on
// taxable income: the three-column bracket chart for graduated rate estates and qualified
// disability trusts, the flat rate for every other trust), Step 2 (donations and gifts tax credit,
// lines 10 to 12), Step 3 (Manitoba tax, lines 13 to 28) and the line 25 chart (political
// contribution tax credit).
//
// The Manitoba manager copies the federal amounts in (taxable income, donations, dividends,
// Schedule 11's carryover, Schedule 12's additional tax and the provincial foreign tax credit) and
// runs CalculateB4FFT in pass 4 and Calculate in pass 5; every line it or the steps write is the
// recalculation's, shown read-only. The recovery tax (line 14) and the political contributions
// (line 24) are typed.
//
// Amounts are stored as each step says: "set" through the amount assignment (rounded to cents),
// "copy" unrounded; a floored amount never stays below 0.
class TaxData_MB_Tax : public CProvincialTaxForm
{
public:
    static constexpr ENUMTYPE_FORM kFormId = FORM_MB_TAX;
    static constexpr ENUMTYPE_PROVINCE kProvince = PROV_MB;

    // 2025 rates of form T3MB (the 2024 brackets, which Manitoba no longer indexes).
    static constexpr double kFlatRate = 0.174;                  // line 9, trusts other than GRE and QDT
    static constexpr double kDonationLowRate = 0.108;           // line 10, the first $200
    static constexpr double kDonationHighRate = 0.174;          // line 11
    static constexpr double kEligibleDividendFactor = 0.290526; // line 17 (8% of the grossed-up)
    static constexpr double kOtherDividendFactor = 0.060068;    // line 18 (0.7835% of the grossed-up)
    static constexpr double kMinimumTaxCarryoverFactor = 0.5;   // line 19
    static constexpr AtlanticFormRates kCreditRates{kDonationLowRate, kDonationHighRate, kEligibleDividendFactor,
                                                    kOtherDividendFactor, kMinimumTaxCarryoverFactor};
    // Line 25: 75% of the first $400, $300 and 50% of the part above $400 up to $750, $475 and one
    // third of the part above $750 up to $2,325; $1,000 above.
    static constexpr std::array<ContributionTier, 3> kPoliticalTiers{{{0.0, 0.75, 0.0},
                                                                      {400.0, 0.5, 300.0},
                                                                      {750.0, 1.0 / 3.0, 475.0}}};
    static constexpr double kPoliticalLimit = 2325.0;
    static constexpr double kPoliticalMaximumCredit = 1000.0;

    TaxData_MB_Tax();
    ~TaxData_MB_Tax() override;

    // The one page, "Page 1", made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // Adds no message; returns 0.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // Lines 14012 and 14141 in whole dollars, lines 14014, 14021, 14022, 14018, 14015, 14016, 14002,
    // 14140 and 14080 in cents.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // The steps, in the order the manager runs them; each returns 0 but the first.
    // The graduated tax on line 1, unrounded, filling the column of its bracket.
    double _privCalcTaxRaw();
    // Step 1: lines 2 to 9 and 13.
    int CalculateStep1();
    // Step 1, then lines 10 to 23 and the line 25 chart with its credit.
    int CalculateB4FFT();
    // Lines 27 and 28, once line 26 is in.
    int Calculate();

    // Lines 1 to 23 as on the forms of the Atlantic design (AtlanticTaxForm.h), with the foreign tax
    // credit and the province's tax as its lines 24 and 25.
    AtlanticFormLines atlanticLines();
    // Lines 2, 4, 6 and 8 of the three columns of Step 1.
    std::array<BracketColumn, 3> bracketColumns();
    // Lines 1, 3, 5 and 7 of the three columns of the line 25 chart.
    std::array<BracketColumn, 3> politicalColumns();

    // Manitoba's brackets, shared by every form; the first form made fills them.
    static STRUCT_TAX_STAIRS_JURISDICTION m_taxStairs;
    // Adds the three 2025 brackets when the table holds none.
    static void _initTaxStairs();

    // Line 1, the trust's taxable income (the return's line 43)
    CFloatField fld_taxinc{{this, "fld_taxinc"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Step 1, line 2 of columns 1 to 3: the amount of line 1
    CFloatField fld_2_1{{this, "fld_2_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_2_2{{this, "fld_2_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_2_3{{this, "fld_2_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 4 of columns 1 to 3: line 2 minus the column's threshold (line 3)
    CFloatField fld_4_1{{this, "fld_4_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_4_2{{this, "fld_4_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_4_3{{this, "fld_4_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 6 of columns 1 to 3: line 4 times the column's rate (line 5)
    CFloatField fld_6_1{{this, "fld_6_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_6_2{{this, "fld_6_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_6_3{{this, "fld_6_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 8 of columns 1 to 3: line 6 plus the column's base tax (line 7)
    CFloatField fld_8_1{{this, "fld_8_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_8_2{{this, "fld_8_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_8_3{{this, "fld_8_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 9, trusts other than GRE and QDT: the amount of line 1
    CFloatField fld_line1{{this, "fld_line1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 9: Manitoba tax at the flat rate
    CFloatField fld_line9{{this, "fld_line9"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Total donations and gifts (line 14 of Schedule 11A)
    CFloatField fld_14012{{this, "fld_14012"}, 0.0, 14012};
    // Line 10: the first $200 or less
    CFloatField fld_First200{{this, "fld_First200"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 10: credit on it
    CFloatField fld_Line10{{this, "fld_Line10"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 11: the remainder
    CFloatField fld_AfterFirst200{{this, "fld_AfterFirst200"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 11: credit on it
    CFloatField fld_Line11{{this, "fld_Line11"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 12: donations and gifts tax credit
    CFloatField fld_14014{{this, "fld_14014"}, false, 0.0, 14014, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 13: the amount of line 8 or line 9
    CFloatField fld_14021{{this, "fld_14021"}, 0.0, 14021};
    // Line 14: Manitoba recovery tax (line 43 of form T3QDT-WS), typed
    CFloatField fld_14022{{this, "fld_14022"}, 0.0, 14022};
    // Line 15: line 13 plus line 14
    CFloatField fld_after_14022{{this, "fld_after_14022"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 16: the donations and gifts tax credit (line 12)
    CFloatField fld_DntnTC{{this, "fld_DntnTC"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 17: the amount of line 24 of Schedule 8
    CFloatField fld_EglbDiv{{this, "fld_EglbDiv"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 17: eligible dividend tax credit
    CFloatField fld_14018{{this, "fld_14018"}, false, 0.0, 14018, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 18: the amount of line 31 of Schedule 8
    CFloatField fld_NonEglbDiv{{this, "fld_NonEglbDiv"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 18: dividend tax credit on other dividends
    CFloatField fld_14015{{this, "fld_14015"}, false, 0.0, 14015, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 19: the amount of line 20 of Schedule 11
    CFloatField fld_11130{{this, "fld_11130"}, false, 0.0, 11130, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 19: minimum tax carryover
    CFloatField fld_14016{{this, "fld_14016"}, false, 0.0, 14016, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 20: total credits (lines 16 to 19)
    CFloatField fld_SubTotalCredit{{this, "fld_SubTotalCredit"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 21: line 15 minus line 20, not below 0
    CFloatField fld_AfterSubTotalCredit{{this, "fld_AfterSubTotalCredit"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 22: additional tax for minimum tax purposes (Schedule 12, Chart 3, amount F)
    CFloatField fld_14002{{this, "fld_14002"}, 0.0, 14002};
    // Line 23: line 21 plus line 22, the tax before the foreign tax credit
    CFloatField fld_14005{{this, "fld_14005"}, false, 0.0, 14005, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 24: total Manitoba political contributions, typed
    CFloatField fld_14141{{this, "fld_14141"}, 0.0, 14141};
    // Line 25: political contribution tax credit (the chart's credit, unrounded)
    CFloatField fld_14140{{this, "fld_14140"}, 0.0, 14140};
    // Line 26: Manitoba foreign tax credit
    CFloatField fld_14080{{this, "fld_14080"}, 0.0, 14080};
    // Line 27: line 25 plus line 26
    CFloatField fld_after_14080{{this, "fld_after_14080"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 28: Manitoba tax, not below 0
    CFloatField fld_14170{{this, "fld_14170"}, false, 0.0, 14170, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 25 chart, amount A: the contributions of line 24
    CFloatField fld_PolCntrAmt{{this, "fld_PolCntrAmt"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Chart line 1 of columns 1 to 3: amount A
    CFloatField fld_A_1{{this, "fld_A_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_A_2{{this, "fld_A_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_A_3{{this, "fld_A_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Chart line 3: line 1 minus the column's contribution base
    CFloatField fld_Don3_1{{this, "fld_Don3_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_Don3_2{{this, "fld_Don3_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_Don3_3{{this, "fld_Don3_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Chart line 5: line 3 times the column's credit rate
    CFloatField fld_Don5_1{{this, "fld_Don5_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_Don5_2{{this, "fld_Don5_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_Don5_3{{this, "fld_Don5_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Chart line 7: line 5 plus the column's credit base
    CFloatField fld_Don7_1{{this, "fld_Don7_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_Don7_2{{this, "fld_Don7_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_Don7_3{{this, "fld_Don7_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
};
