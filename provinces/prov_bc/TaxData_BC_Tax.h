#pragma once

#include "provincial/ProvincialTaxForm.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxStairs.h"

#include <array>
#include <list>

// Form T3BC, British Columbia Tax (form id 73), of a trust whose province is British Columbia:
// Step 1 (tax on taxable income: the seven-column bracket chart for graduated rate estates and
// qualified disability trusts, the flat rate for every other trust), Step 2 (donations and gifts
// tax credit, lines 10 to 17) and Step 3 (British Columbia tax, lines 18 to 32).
//
// The British Columbia manager copies the federal amounts in (taxable income, donations,
// dividends, Schedule 11's carryover, Schedule 12's additional tax and the provincial foreign tax
// credit) and runs the steps below; every line it or the steps write is the recalculation's,
// shown read-only. Lines 19 (recovery tax) and 31 (logging tax credit) are typed.
//
// Amounts are stored as each step says: "set" through the amount assignment (rounded to cents),
// "copy" unrounded; a floored amount never stays below 0.
class TaxData_BC_Tax : public CProvincialTaxForm
{
public:
    static constexpr ENUMTYPE_FORM kFormId = FORM_BC_TAX;
    static constexpr ENUMTYPE_PROVINCE kProvince = PROV_BC;

    // 2025 rates of form T3BC.
    static constexpr double kFlatRate = 0.205;              // line 9, trusts other than GRE and QDT
    static constexpr float kFirstDonations = 200.0f;
    static constexpr double kDonationLowRate = 0.0506;      // lines 10 and 14, the first $200
    static constexpr double kDonationFirst200Credit = 10.12; // 200 times 5.06%
    static constexpr double kDonationMiddleRate = 0.168;    // line 11
    static constexpr double kDonationTopRate = 0.205;       // lines 12 and 15
    static constexpr float kTopThreshold = 259829.0f;       // line 12: income taxed at the top rate
    static constexpr double kEligibleDividendFactor = 0.4358; // line 22 (12% of the grossed-up)
    static constexpr double kOtherDividendFactor = 0.15;      // line 23 (1.96% of the grossed-up)
    // Line 24: the share of the federal minimum tax carryover that British Columbia credits, its
    // lowest rate over the federal lowest rate (5.06 / 14.5).
    static constexpr double kMinimumTaxCarryoverFactor = 0.349;

    TaxData_BC_Tax();
    ~TaxData_BC_Tax() override;

    // The one page, "Page 1", made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // Adds no message; returns 0.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // Line 14612 in whole dollars, lines 14614, 14601, 14604, 14618, 14615, 14616, 14602, 14610
    // and 14690 in cents.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // The steps, in the order the manager runs them; each returns 0 but the first.
    // The graduated tax on line 1, unrounded, filling the column of its bracket.
    double _privCalcTaxRaw();
    // Step 1: lines 1 to 9 and 18.
    int CalculateStep1();
    // Step 1, then lines 10 to 28.
    int CalculateB4FFT();
    // Lines 30 and 32.
    int Calculate();

    // Lines 2, 4, 6 and 8 of the seven columns of Step 1.
    std::array<BracketColumn, 7> bracketColumns();

    // British Columbia's brackets, shared by every form; the first form made fills them.
    static STRUCT_TAX_STAIRS_JURISDICTION m_taxStairs;
    // Adds the seven 2025 brackets when the table holds none.
    static void _initTaxStairs();

    // Line 1, taxable income (the return's)
    CFloatField fld_taxinc{{this, "fld_taxinc"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Step 1, line 2 of columns 1 to 7: the taxable income
    CFloatField fld_2_1{{this, "fld_2_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_2_2{{this, "fld_2_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_2_3{{this, "fld_2_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_2_4{{this, "fld_2_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_2_5{{this, "fld_2_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_2_6{{this, "fld_2_6"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_2_7{{this, "fld_2_7"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 4 of columns 1 to 7: line 2 minus the column's threshold (line 3)
    CFloatField fld_4_1{{this, "fld_4_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_4_2{{this, "fld_4_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_4_3{{this, "fld_4_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_4_4{{this, "fld_4_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_4_5{{this, "fld_4_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_4_6{{this, "fld_4_6"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_4_7{{this, "fld_4_7"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 6 of columns 1 to 7: line 4 times the column's rate (line 5)
    CFloatField fld_6_1{{this, "fld_6_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_6_2{{this, "fld_6_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_6_3{{this, "fld_6_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_6_4{{this, "fld_6_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_6_5{{this, "fld_6_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_6_6{{this, "fld_6_6"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_6_7{{this, "fld_6_7"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 8 of columns 1 to 7: line 6 plus the column's base tax (line 7)
    CFloatField fld_8_1{{this, "fld_8_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_8_2{{this, "fld_8_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_8_3{{this, "fld_8_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_8_4{{this, "fld_8_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_8_5{{this, "fld_8_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_8_6{{this, "fld_8_6"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_8_7{{this, "fld_8_7"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 9, trusts other than GRE and QDT: the amount of line 1
    CFloatField fld_line1{{this, "fld_line1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 9: British Columbia tax at the flat rate
    CFloatField fld_line9{{this, "fld_line9"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Total donations and gifts (line 14 of Schedule 11A)
    CFloatField fld_14612{{this, "fld_14612"}, 0.0, 14612};
    // GRE and QDT, line 10: the donations up to the first $200
    CFloatField fld_First200{{this, "fld_First200"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 10: credit on them
    CFloatField fld_Line10{{this, "fld_Line10"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 11: the donations over $200 not taken at the top rate
    CFloatField fld_L2Amt{{this, "fld_L2Amt"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 11: credit on them
    CFloatField fld_Line11{{this, "fld_Line11"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 12: the donations over $200, at most the income over the top threshold
    CFloatField fld_L3Amt{{this, "fld_L3Amt"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 12: credit on them
    CFloatField fld_Line12{{this, "fld_Line12"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 13: the donations credit of GRE and QDT
    CFloatField fld_GQ_DonaCredit{{this, "fld_GQ_DonaCredit"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Other trusts, line 14: the donations up to the first $200
    CFloatField fld_First200_2{{this, "fld_First200_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 14: credit on them
    CFloatField fld_Line14{{this, "fld_Line14"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 15: the remainder
    CFloatField fld_AfterFirst200_2{{this, "fld_AfterFirst200_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 15: credit on it
    CFloatField fld_Line15{{this, "fld_Line15"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 16: the donations credit of other trusts
    CFloatField fld_Oth_DonaCredit{{this, "fld_Oth_DonaCredit"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 17: donations and gifts tax credit
    CFloatField fld_14614{{this, "fld_14614"}, false, 0.0, 14614, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 18: British Columbia tax on taxable income
    CFloatField fld_14601{{this, "fld_14601"}, false, 0.0, 14601, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 19: British Columbia recovery tax, typed
    CFloatField fld_14604{{this, "fld_14604"}, 0.0, 14604};
    // Line 20: line 18 plus line 19
    CFloatField fld_after_14604{{this, "fld_after_14604"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 21: the amount of line 17
    CFloatField fld_b4_dividentTax{{this, "fld_b4_dividentTax"}, 0.0, 0};
    // Line 22: the amount of line 24 of Schedule 8
    CFloatField fld_EglbDiv{{this, "fld_EglbDiv"}, 0.0, 0};
    // Line 22: eligible dividend tax credit
    CFloatField fld_14618{{this, "fld_14618"}, false, 0.0, 14618, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 23: the amount of line 31 of Schedule 8
    CFloatField fld_NonEglbDiv{{this, "fld_NonEglbDiv"}, 0.0, 0};
    // Line 23: dividend tax credit on other dividends
    CFloatField fld_14615{{this, "fld_14615"}, false, 0.0, 14615, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 24: the amount of line 20 of Schedule 11
    CFloatField fld_11130{{this, "fld_11130"}, 0.0, 11130};
    // Line 24: minimum tax carryover
    CFloatField fld_14616{{this, "fld_14616"}, false, 0.0, 14616, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 25: lines 21 to 24
    CFloatField fld_after_14616{{this, "fld_after_14616"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 26: line 20 minus line 25
    CFloatField fld_line26{{this, "fld_line26"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 26 carried to the next part of the form
    CFloatField fld_b4_14602{{this, "fld_b4_14602"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 27: additional tax for minimum tax purposes (Schedule 12, Chart 3)
    CFloatField fld_14602{{this, "fld_14602"}, 0.0, 14602};
    // Line 28: line 26 plus line 27, the tax before the foreign tax credit
    CFloatField fld_14605{{this, "fld_14605"}, false, 0.0, 14605, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 29: British Columbia foreign tax credit
    CFloatField fld_14610{{this, "fld_14610"}, 0.0, 14610};
    // Line 30: line 28 minus line 29
    CFloatField fld_after_14610{{this, "fld_after_14610"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 31: logging tax credit, typed
    CFloatField fld_14690{{this, "fld_14690"}, 0.0, 14690};
    // Line 32: British Columbia tax
    CFloatField fld_14680{{this, "fld_14680"}, false, 0.0, 14680, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
};
