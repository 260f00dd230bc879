#pragma once

#include "provincial/ProvincialTaxForm.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxStairs.h"

#include <array>
#include <list>

// Form T3AB, Alberta Tax (form id 72), of a trust whose province is Alberta: Step 1 (tax on
// taxable income: the six-column bracket chart for graduated rate estates and qualified
// disability trusts, the flat rate for every other trust), Step 2 (donations and gifts tax
// credit, lines 10 to 12) and Step 3 (Alberta tax, lines 13 to 25).
//
// The Alberta manager copies the federal amounts in (taxable income, or a SIFT trust's provincial
// taxable income of the SIFT charts; donations, dividends, Schedule 11's carryover, Schedule 12's
// additional tax and the provincial foreign tax credit) and runs the steps below; every line it or
// the steps write is the recalculation's, shown read-only. Line 14, the recovery tax, is typed.
//
// Amounts are stored as each step says: "set" through the amount assignment (rounded to cents),
// "copy" unrounded; a floored amount never stays below 0.
class TaxData_AB_Tax : public CProvincialTaxForm
{
public:
    static constexpr ENUMTYPE_FORM kFormId = FORM_AB_TAX;
    static constexpr ENUMTYPE_PROVINCE kProvince = PROV_AB;

    // 2025 rates of form T3AB.
    static constexpr double kFlatRate = 0.15;               // line 9, trusts other than GRE and QDT
    static constexpr double kDonationLowRate = 0.6;          // line 10, the first $200
    static constexpr double kDonationHighRate = 0.21;        // line 11
    static constexpr double kEligibleDividendFactor = 0.2948; // line 17 (8.12% of the grossed-up)
    static constexpr double kOtherDividendFactor = 0.1674;    // line 18 (2.18% of the grossed-up)
    static constexpr double kMinimumTaxCarryoverFactor = 0.35; // line 19

    TaxData_AB_Tax();
    ~TaxData_AB_Tax() override;

    // The one page, "Page 1", made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // Adds no message; returns 0.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // Line 14412 in whole dollars, lines 14414, 14401, 14404, 14418, 14415, 14416, 14402 and 14510
    // in cents.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // The steps, in the order the manager runs them; each returns 0 but the first.
    // The graduated tax on line 1, unrounded, filling the column of its bracket.
    double _privCalcTaxRaw();
    // Step 1: lines 2 to 9 and 13.
    int CalculateStep1();
    // Step 1, then lines 10 to 21.
    int CalculateB4FFT();
    // Line 23, once line 22 is in.
    int CalculateAfterSch12();
    // Line 25.
    int Calculate();

    // Lines 2, 4, 6 and 8 of the six columns of Step 1.
    std::array<BracketColumn, 6> bracketColumns();

    // Alberta's brackets, shared by every form; the first form made fills them.
    static STRUCT_TAX_STAIRS_JURISDICTION m_taxStairs;
    // Adds the six 2025 brackets when the table holds none.
    static void _initTaxStairs();

    // Line 1, taxable income (the return's, or a SIFT trust's provincial taxable income)
    CFloatField fld_taxinc{{this, "fld_taxinc"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Step 1, line 2 of columns 1 to 6: the taxable income
    CFloatField fld_2_1{{this, "fld_2_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_2_2{{this, "fld_2_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_2_3{{this, "fld_2_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_2_4{{this, "fld_2_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_2_5{{this, "fld_2_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_2_6{{this, "fld_2_6"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 4 of columns 1 to 6: line 2 minus the column's threshold (line 3)
    CFloatField fld_4_1{{this, "fld_4_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_4_2{{this, "fld_4_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_4_3{{this, "fld_4_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_4_4{{this, "fld_4_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_4_5{{this, "fld_4_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_4_6{{this, "fld_4_6"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 6 of columns 1 to 6: line 4 times the column's rate (line 5)
    CFloatField fld_6_1{{this, "fld_6_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_6_2{{this, "fld_6_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_6_3{{this, "fld_6_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_6_4{{this, "fld_6_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_6_5{{this, "fld_6_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_6_6{{this, "fld_6_6"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 8 of columns 1 to 6: line 6 plus the column's base tax (line 7)
    CFloatField fld_8_1{{this, "fld_8_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_8_2{{this, "fld_8_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_8_3{{this, "fld_8_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_8_4{{this, "fld_8_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_8_5{{this, "fld_8_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_8_6{{this, "fld_8_6"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 9, trusts other than GRE and QDT: the amount of line 1
    CFloatField fld_line1{{this, "fld_line1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 9: Alberta tax at the flat rate
    CFloatField fld_line9{{this, "fld_line9"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Total donations and gifts (line 14 of Schedule 11A)
    CFloatField fld_14412{{this, "fld_14412"}, 0.0, 14412};
    // Line 10: the first $200 or less
    CFloatField fld_First200{{this, "fld_First200"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 10: credit on it
    CFloatField fld_Line10{{this, "fld_Line10"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 11: the remainder
    CFloatField fld_AfterFirst200{{this, "fld_AfterFirst200"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 11: credit on it
    CFloatField fld_Line11{{this, "fld_Line11"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 12: donations and gifts tax credit
    CFloatField fld_14414{{this, "fld_14414"}, false, 0.0, 14414, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 13: the amount of line 8 or line 9
    CFloatField fld_14401{{this, "fld_14401"}, 0.0, 14401};
    // Line 14: Alberta recovery tax, typed
    CFloatField fld_14404{{this, "fld_14404"}, 0.0, 14404};
    // Line 15: line 13 plus line 14
    CFloatField fld_after_14404{{this, "fld_after_14404"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 16: the donations and gifts tax credit (line 12)
    CFloatField fld_DntnTC{{this, "fld_DntnTC"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 17: the amount of line 24 of Schedule 8
    CFloatField fld_EglbDiv{{this, "fld_EglbDiv"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 17: eligible dividend tax credit
    CFloatField fld_14418{{this, "fld_14418"}, false, 0.0, 14418, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 18: the amount of line 31 of Schedule 8
    CFloatField fld_NonEglbDiv{{this, "fld_NonEglbDiv"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 18: dividend tax credit on other dividends
    CFloatField fld_14415{{this, "fld_14415"}, false, 0.0, 14415, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 19: the amount of line 20 of Schedule 11
    CFloatField fld_11130{{this, "fld_11130"}, false, 0.0, 11130, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 19: minimum tax carryover
    CFloatField fld_14416{{this, "fld_14416"}, false, 0.0, 14416, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 20: total credits (lines 16 to 19)
    CFloatField fld_SubTotalCredit{{this, "fld_SubTotalCredit"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 21: line 15 minus line 20
    CFloatField fld_AfterSubTotalCredit{{this, "fld_AfterSubTotalCredit"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 22: additional tax for minimum tax purposes (Schedule 12, Chart 3, amount H)
    CFloatField fld_14402{{this, "fld_14402"}, 0.0, 14402};
    // Line 23: line 21 plus line 22
    CFloatField fld_14405{{this, "fld_14405"}, false, 0.0, 14405, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 24: Alberta foreign tax credit
    CFloatField fld_14510{{this, "fld_14510"}, 0.0, 14510};
    // Line 25: Alberta tax
    CFloatField fld_14540{{this, "fld_14540"}, false, 0.0, 14540, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
};
