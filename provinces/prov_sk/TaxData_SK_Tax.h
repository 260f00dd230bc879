#pragma once

#include "provincial/AtlanticTaxForm.h"
#include "provincial/ProvincialTaxForm.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxStairs.h"

#include <array>
#include <list>

// Form T3SK, Saskatchewan Tax (form id 71), of a trust whose province is Saskatchewan: Step 1 (tax
// on taxable income: the three-column bracket chart for graduated rate estates and qualified
// disability trusts, the flat rate for every other trust), Step 2 (donations and gifts tax credit,
// lines 10 to 12), Step 3 (Saskatchewan tax, lines 13 to 30) and the line 26 chart (allowable
// political contribution tax credit).
//
// The Saskatchewan manager copies the federal amounts in (taxable income, donations, dividends,
// Schedule 11's carryover, Schedule 12's additional tax and the provincial foreign tax credit) and
// runs CalculateB4FFT in pass 4 and Calculate in pass 5; every line it or the steps write is the
// recalculation's, shown read-only. The recovery tax (line 14), the political contributions (line
// 25) and the credits of lines 27 and 28 are typed.
//
// Amounts are stored as each step says: "set" through the amount assignment (rounded to cents),
// "copy" unrounded; a floored amount never stays below 0.
class TaxData_SK_Tax : public CProvincialTaxForm
{
public:
    static constexpr ENUMTYPE_FORM kFormId = FORM_SK_TAX;
    static constexpr ENUMTYPE_PROVINCE kProvince = PROV_SK;

    // 2025 rates of form T3SK.
    static constexpr double kFlatRate = 0.145;                // line 9, trusts other than GRE and QDT
    static constexpr double kDonationLowRate = 0.105;         // line 10, the first $200
    static constexpr double kDonationHighRate = 0.145;        // line 11
    static constexpr double kEligibleDividendFactor = 0.3995; // line 17 (11% of the grossed-up)
    static constexpr double kOtherDividendFactor = 0.19312;   // line 18 (2.519% of the grossed-up)
    static constexpr double kMinimumTaxCarryoverFactor = 0.5; // line 19
    static constexpr AtlanticFormRates kCreditRates{kDonationLowRate, kDonationHighRate, kEligibleDividendFactor,
                                                    kOtherDividendFactor, kMinimumTaxCarryoverFactor};
    // Line 26: 75% of the first $400, $300 and 50% of the part above $400 up to $750, $475 and one
    // third of the part above $750 up to $1,275; $650 above.
    static constexpr std::array<ContributionTier, 3> kPoliticalTiers{{{0.0, 0.75, 0.0},
                                                                      {400.0, 0.5, 300.0},
                                                                      {750.0, 1.0 / 3.0, 475.0}}};
    static constexpr double kPoliticalLimit = 1275.0;
    static constexpr double kPoliticalMaximumCredit = 650.0;

    TaxData_SK_Tax();
    ~TaxData_SK_Tax() override;

    // The one page, "Page 1", made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // Adds no message; returns 0.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // Lines 14212 and 14321 in whole dollars, lines 14214, 14201, 14206, 14218, 14215, 14216, 14202,
    // 14290, 14320, 14303 and 14340 in cents.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // The steps, in the order the manager runs them; each returns 0 but the first.
    // The graduated tax on line 1, unrounded, filling the column of its bracket.
    double _privCalcTaxRaw();
    // Step 1: lines 2 to 9 and 13.
    int CalculateStep1();
    // Step 1, then lines 10 to 23.
    int CalculateB4FFT();
    // The line 26 chart and lines 26 to 30, once line 24 is in.
    int Calculate();

    // Lines 1 to 23 as on the forms of the Atlantic design (AtlanticTaxForm.h), with the foreign tax
    // credit and the province's tax as its lines 24 and 25.
    AtlanticFormLines atlanticLines();
    // Lines 2, 4, 6 and 8 of the three columns of Step 1.
    std::array<BracketColumn, 3> bracketColumns();
    // Lines 1, 3, 5 and 7 of the three columns of the line 26 chart.
    std::array<BracketColumn, 3> politicalColumns();

    // Saskatchewan's brackets, shared by every form; the first form made fills them.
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
    // Line 9: Saskatchewan tax at the flat rate
    CFloatField fld_line9{{this, "fld_line9"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Total donations and gifts (line 14 of Schedule 11A)
    CFloatField fld_14212{{this, "fld_14212"}, 0.0, 14212};
    // Line 10: the first $200 or less
    CFloatField fld_First200{{this, "fld_First200"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 10: credit on it
    CFloatField fld_Line10{{this, "fld_Line10"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 11: the remainder
    CFloatField fld_AfterFirst200{{this, "fld_AfterFirst200"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 11: credit on it
    CFloatField fld_Line11{{this, "fld_Line11"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 12: donations and gifts tax credit
    CFloatField fld_14214{{this, "fld_14214"}, false, 0.0, 14214, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 13: the amount of line 8 or line 9
    CFloatField fld_14201{{this, "fld_14201"}, 0.0, 14201};
    // Line 14: Saskatchewan recovery tax (line 43 of form T3QDT-WS), typed
    CFloatField fld_14206{{this, "fld_14206"}, 0.0, 14206};
    // Line 15: line 13 plus line 14
    CFloatField fld_after_14206{{this, "fld_after_14206"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 16: the donations and gifts tax credit (line 12)
    CFloatField fld_DntnTC{{this, "fld_DntnTC"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 17: the amount of line 24 of Schedule 8
    CFloatField fld_EglbDiv{{this, "fld_EglbDiv"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 17: eligible dividend tax credit
    CFloatField fld_14218{{this, "fld_14218"}, false, 0.0, 14218, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 18: the amount of line 31 of Schedule 8
    CFloatField fld_NonEglbDiv{{this, "fld_NonEglbDiv"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 18: dividend tax credit on other dividends
    CFloatField fld_14215{{this, "fld_14215"}, false, 0.0, 14215, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 19: the amount of line 20 of Schedule 11
    CFloatField fld_11130{{this, "fld_11130"}, false, 0.0, 11130, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 19: minimum tax carryover
    CFloatField fld_14216{{this, "fld_14216"}, false, 0.0, 14216, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 20: total credits (lines 16 to 19)
    CFloatField fld_SubTotalCredit{{this, "fld_SubTotalCredit"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 21: line 15 minus line 20, not below 0
    CFloatField fld_AfterSubTotalCredit{{this, "fld_AfterSubTotalCredit"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 22: additional tax for minimum tax purposes (Schedule 12, Chart 3, amount G)
    CFloatField fld_14202{{this, "fld_14202"}, 0.0, 14202};
    // Line 23: line 21 plus line 22, the tax before the foreign tax credit
    CFloatField fld_14205{{this, "fld_14205"}, false, 0.0, 14205, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 24: Saskatchewan foreign tax credit
    CFloatField fld_14290{{this, "fld_14290"}, 0.0, 14290};
    // Line 25: total Saskatchewan political contributions, typed
    CFloatField fld_14321{{this, "fld_14321"}, 0.0, 14321};
    // Line 26: allowable political contribution tax credit (the chart's credit, unrounded)
    CFloatField fld_14320{{this, "fld_14320"}, 0.0, 14320};
    // Line 27: labour-sponsored venture capital corporations tax credit, typed
    CFloatField fld_14303{{this, "fld_14303"}, 0.0, 14303};
    // Line 28: qualifying environment trust tax credit, typed
    CFloatField fld_14340{{this, "fld_14340"}, 0.0, 14340};
    // Line 29: total credits (lines 24, 26, 27 and 28)
    CFloatField fld_after_14303{{this, "fld_after_14303"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 30: Saskatchewan tax, not below 0
    CFloatField fld_14330{{this, "fld_14330"}, false, 0.0, 14330, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 26 chart, amount A: the contributions of line 25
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
