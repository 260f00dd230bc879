#pragma once

#include "provincial/ProvincialTaxForm.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxStairs.h"

#include <array>
#include <list>

// Form T3ON, Ontario Tax (form id 69), of a trust whose province is Ontario: Step 1 (Ontario tax
// on taxable income: the five-column bracket chart for graduated rate estates and qualified
// disability trusts, the flat rate for every other trust), Step 2 (donations and gifts tax
// credit), Step 3 (Ontario tax, lines 14 to 34), Chart 1 (dividend tax credit, lines 35 to 37)
// and Chart 2 (additional tax for minimum tax purposes, lines 38 to 48).
//
// The Ontario manager copies the federal amounts in (taxable income, donations, dividends,
// Schedule 11's carryover, Schedule 12's line 66 and the provincial foreign tax credit) and runs
// the steps below; every line it or the steps write is the recalculation's, shown read-only.
// Only line 15, the Ontario recovery tax, is typed.
//
// Amounts are stored as each step says: "set" through the amount assignment (rounded to cents),
// "copy" unrounded; a floored amount never stays below 0.
class TaxData_ON_Tax : public CProvincialTaxForm
{
public:
    static constexpr ENUMTYPE_FORM kFormId = FORM_ON_TAX;
    static constexpr ENUMTYPE_PROVINCE kProvince = PROV_ON;

    // 2025 rates of form T3ON.
    static constexpr double kFlatRate = 0.2053;             // line 9, trusts other than GRE and QDT
    static constexpr double kDonationLowRate = 0.0505;      // line 10, the first $200
    static constexpr double kDonationFirst200Credit = 10.1; // line 10, 200 times 5.05%
    static constexpr double kDonationHighRateGRE = 0.1116;  // line 11
    static constexpr double kDonationHighRateOther = 0.1741; // line 12
    static constexpr double kEligibleDividendFactor = 0.363158;  // line 35 (10% of the grossed-up)
    static constexpr double kOtherDividendFactor = 0.22895;      // line 36 (2.9863% of the grossed-up)
    static constexpr double kMinimumTaxRate = 0.2463;       // lines 22 and 38
    static constexpr double kSurtaxOnAdditionalTax = 0.56;  // line 39, other trusts
    static constexpr float kSurtaxThreshold1 = 5710.0f;     // lines 25 and 43
    static constexpr double kSurtaxRate1 = 0.2;
    static constexpr float kSurtaxThreshold2 = 7307.0f;     // lines 26 and 44
    static constexpr double kSurtaxRate2 = 0.36;
    static constexpr float kFirstDonations = 200.0f;

    TaxData_ON_Tax();
    ~TaxData_ON_Tax() override;

    // "Page 1" (Step 1 to line 30) and "Page 2" (lines 30 to 34 and the charts), each made when its
    // tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // Adds no message; returns 0.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // Line 13412 in whole dollars, lines 13414, 13401, 13404, 13419, 13416, 13410, 13402, 13430,
    // 13418 and 13415 in cents.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // The steps, in the order the manager runs them; each returns 0 but the first.
    // The graduated tax on line 1, unrounded, filling the column of its bracket.
    double _privCalcTaxRaw();
    // Step 1: line 14.
    int CalculateStep1();
    // Step 1, then lines 10 to 30 and Chart 1.
    int CalculateB4FFT();
    // Chart 2, lines 38 to 48, for a trust subject to minimum tax or not.
    int CalculateChart2(bool subjectToMinTax);
    // Lines 31 and 32.
    int CalculateAfterChart2();
    // Line 34.
    int Calculate();

    // Lines 2, 4, 6 and 8 of the five columns of Step 1.
    std::array<BracketColumn, 5> bracketColumns();

    // Ontario's brackets, shared by every form; the first form made fills them.
    static STRUCT_TAX_STAIRS_JURISDICTION m_taxStairs;
    // Adds the five 2025 brackets when the table holds none.
    static void _initTaxStairs();

    // Whether the trust was subject to minimum tax at the last Chart 2.
    bool m_subjectToMinTax = false;

    // Line 1, taxable income (the return's)
    CFloatField fld_taxinc{{this, "fld_taxinc"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Step 1, column 1 (up to $52,886): line 2, the taxable income
    CFloatField fld_2_1{{this, "fld_2_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Column 2: line 2
    CFloatField fld_2_2{{this, "fld_2_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Column 3: line 2
    CFloatField fld_2_3{{this, "fld_2_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Column 4: line 2
    CFloatField fld_2_4{{this, "fld_2_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Column 5 (over $220,000): line 2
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
    // Line 9: Ontario tax at the flat rate
    CFloatField fld_line9{{this, "fld_line9"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Total donations and gifts (line 14 of Schedule 11A)
    CFloatField fld_13412{{this, "fld_13412"}, 0.0, 13412};
    // Line 10: the first $200 or less
    CFloatField fld_First200{{this, "fld_First200"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 10: credit on the first $200
    CFloatField fld_Line10{{this, "fld_Line10"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 11 (GRE and QDT): the remainder
    CFloatField fld_Remainder1{{this, "fld_Remainder1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 11: credit on the remainder
    CFloatField fld_Line11{{this, "fld_Line11"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 12 (other trusts): the remainder
    CFloatField fld_Remainder2{{this, "fld_Remainder2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 12: credit on the remainder
    CFloatField fld_Line12{{this, "fld_Line12"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 13: donations and gifts tax credit
    CFloatField fld_13414{{this, "fld_13414"}, false, 0.0, 13414, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 14: the amount of line 8 or line 9
    CFloatField fld_13401{{this, "fld_13401"}, 0.0, 13401};
    // Line 15: Ontario recovery tax, typed
    CFloatField fld_13404{{this, "fld_13404"}, 0.0, 13404};
    // Line 16: line 14 plus line 15
    CFloatField fld_after_13404{{this, "fld_after_13404"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 17: the donations and gifts tax credit (line 13)
    CFloatField fld_DntnTC{{this, "fld_DntnTC"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 18: line 16 minus line 17
    CFloatField fld_after_DntnTC{{this, "fld_after_DntnTC"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 19: the amount of line 18
    CFloatField fld_line19{{this, "fld_line19"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 20: the amount of line 37 of Chart 1
    CFloatField fld_line20{{this, "fld_line20"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 21: line 19 minus line 20
    CFloatField fld_line21{{this, "fld_line21"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 22: the amount of line 20 of Schedule 11
    CFloatField fld_11130{{this, "fld_11130"}, false, 0.0, 11130, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 22: that amount times 24.63%
    CFloatField fld_13419{{this, "fld_13419"}, false, 0.0, 13419, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 23: the lesser of lines 21 and 22 (minimum tax carryover)
    CFloatField fld_13416{{this, "fld_13416"}, false, 0.0, 13416, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 24: line 18 minus line 23
    CFloatField fld_13405{{this, "fld_13405"}, false, 0.0, 13405, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 25: surtax of 20% on line 24 above $5,710
    CFloatField fld_line25{{this, "fld_line25"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 26: surtax of 36% on line 24 above $7,307
    CFloatField fld_b4_13410{{this, "fld_b4_13410"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 27: total surtax
    CFloatField fld_13410{{this, "fld_13410"}, false, 0.0, 13410, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 28: line 24 plus line 27
    CFloatField fld_after_13410{{this, "fld_after_13410"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 29: the amount of line 37 of Chart 1
    CFloatField fld_line29{{this, "fld_line29"}, 0.0, 0};
    // Line 30: line 28 minus line 29
    CFloatField fld_line30{{this, "fld_line30"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 30 repeated at the top of page 2
    CFloatField fld_line30_1{{this, "fld_line30_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 31: Ontario additional tax for minimum tax purposes (line 48 of Chart 2)
    CFloatField fld_13402{{this, "fld_13402"}, 0.0, 13402};
    // Line 32: line 30 plus line 31
    CFloatField fld_after_13402{{this, "fld_after_13402"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 33: Ontario foreign tax credit
    CFloatField fld_13430{{this, "fld_13430"}, 0.0, 13430};
    // Line 34: Ontario tax
    CFloatField fld_13460{{this, "fld_13460"}, false, 0.0, 13460, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Chart 1, line 35: the amount of line 24 of Schedule 8
    CFloatField fld_EglbDiv{{this, "fld_EglbDiv"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 35: that amount times 36.3158%
    CFloatField fld_13418{{this, "fld_13418"}, false, 0.0, 13418, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 36: the amount of line 31 of Schedule 8
    CFloatField fld_NonEglbDiv{{this, "fld_NonEglbDiv"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 36: that amount times 22.895%
    CFloatField fld_13415{{this, "fld_13415"}, false, 0.0, 13415, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 37: total dividend tax credits
    CFloatField fld_DivCredit{{this, "fld_DivCredit"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Chart 2, line 38: the amount of line 66 of Schedule 12
    CFloatField fld_Line48Sch12{{this, "fld_Line48Sch12"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 38: Ontario basic additional tax
    CFloatField fld_BasicAddTax{{this, "fld_BasicAddTax"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 39: the amount of line 38
    CFloatField fld_BasicAddTax_1{{this, "fld_BasicAddTax_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 39: surtax on additional tax (trusts other than GRE and QDT)
    CFloatField fld_SurAddTax{{this, "fld_SurAddTax"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 40: the amount of line 38
    CFloatField fld_Line38_2{{this, "fld_Line38_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 41: the amount of line 24
    CFloatField fld_Line24_2{{this, "fld_Line24_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 42: line 40 plus line 41
    CFloatField fld_Line42{{this, "fld_Line42"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 43: the amount of line 42
    CFloatField fld_Line42_1{{this, "fld_Line42_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 43: 20% of line 42 above $5,710
    CFloatField fld_Line43{{this, "fld_Line43"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 44: the amount of line 42
    CFloatField fld_Line42_2{{this, "fld_Line42_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 44: 36% of line 42 above $7,307
    CFloatField fld_Line44{{this, "fld_Line44"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 45: line 43 plus line 44
    CFloatField fld_Line45{{this, "fld_Line45"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 46: the amount of line 27
    CFloatField fld_Line46{{this, "fld_Line46"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 47: line 45 minus line 46
    CFloatField fld_Line47{{this, "fld_Line47"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 48: Ontario additional tax for minimum tax purposes
    CFloatField fld_Line48{{this, "fld_Line48"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // Donations and gifts beyond the first $200 (Schedule 11A), copied before each calculation.
    double m_donationsOver200 = 0.0;
};
