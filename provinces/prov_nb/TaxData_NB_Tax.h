#pragma once

#include "provincial/AtlanticTaxForm.h"
#include "provincial/ProvincialTaxForm.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxStairs.h"

#include <array>
#include <list>

// Form T3NB, New Brunswick Tax (form id 67), of a trust whose province is New Brunswick: Step 1
// (tax on taxable income: the four-column bracket chart for graduated rate estates and qualified
// disability trusts, the flat rate for every other trust), Step 2 (donations and gifts tax
// credit, lines 10 to 12) and Step 3 (New Brunswick tax, lines 13 to 27, with the small business
// investor tax credit): the Atlantic design of AtlanticTaxForm.h to line 24, its line 25 the New
// Brunswick tax of line 27.
//
// The New Brunswick manager copies the federal amounts in (taxable income, donations, dividends,
// Schedule 11's carryover, Schedule 12's additional tax and the provincial foreign tax credit)
// and runs the steps below; every line it or the steps write is the recalculation's, shown
// read-only. Line 14, the recovery tax, and line 26, the small business investor tax credit of
// the trust's certificates (form T3NB-SBI), are typed.
//
// Amounts are stored as each step says: "set" through the amount assignment (rounded to cents),
// "copy" unrounded; a floored amount never stays below 0.
class TaxData_NB_Tax : public CProvincialTaxForm
{
public:
    static constexpr ENUMTYPE_FORM kFormId = FORM_NB_TAX;
    static constexpr ENUMTYPE_PROVINCE kProvince = PROV_NB;

    // 2025 rates of form T3NB.
    static constexpr double kFlatRate = 0.195;                 // line 9, trusts other than GRE and QDT
    static constexpr double kDonationLowRate = 0.094;          // line 10, the first $200
    static constexpr double kDonationHighRate = 0.1795;        // line 11
    static constexpr double kEligibleDividendFactor = 0.5084;  // line 17 (14% of the grossed-up)
    static constexpr double kOtherDividendFactor = 0.2108;     // line 18
    static constexpr double kMinimumTaxCarryoverFactor = 0.57; // line 19
    static constexpr AtlanticFormRates kCreditRates{kDonationLowRate, kDonationHighRate, kEligibleDividendFactor,
                                                    kOtherDividendFactor, kMinimumTaxCarryoverFactor};

    TaxData_NB_Tax();
    ~TaxData_NB_Tax() override;

    // The one page, "Page 1", made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // Adds no message; returns 0.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // Line 13312 in whole dollars, lines 13314, 13301, 13304, 13318, 13315, 13316, 13302, 13330
    // and 13335 in cents.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // The steps, in the order the manager runs them; each returns 0 but the first.
    // The graduated tax on line 1, unrounded, filling the column of its bracket.
    double _privCalcTaxRaw();
    // Step 1: lines 2 to 9 and 13.
    int CalculateStep1();
    // Step 1, then lines 10 to 23.
    int CalculateB4FFT();
    // Lines 25 and 27, once line 24 is in.
    int Calculate();

    // Lines 2, 4, 6 and 8 of the four columns of Step 1.
    std::array<BracketColumn, 4> bracketColumns();
    // The lines of the Atlantic design, line 27 standing for its line 25.
    AtlanticFormLines atlanticLines();

    // New Brunswick's brackets, shared by every form; the first form made fills them.
    static STRUCT_TAX_STAIRS_JURISDICTION m_taxStairs;
    // Adds the four 2025 brackets when the table holds none.
    static void _initTaxStairs();

    // Line 1, taxable income of the trust (the return's line 43)
    CFloatField fld_taxinc{{this, "fld_taxinc"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Step 1, line 2 of columns 1 to 4: the taxable income
    CFloatField fld_2_1{{this, "fld_2_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_2_2{{this, "fld_2_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_2_3{{this, "fld_2_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_2_4{{this, "fld_2_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 4 of columns 1 to 4: line 2 minus the column's threshold (line 3)
    CFloatField fld_4_1{{this, "fld_4_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_4_2{{this, "fld_4_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_4_3{{this, "fld_4_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_4_4{{this, "fld_4_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 6 of columns 1 to 4: line 4 times the column's rate (line 5)
    CFloatField fld_6_1{{this, "fld_6_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_6_2{{this, "fld_6_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_6_3{{this, "fld_6_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_6_4{{this, "fld_6_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 8 of columns 1 to 4: line 6 plus the column's base tax (line 7)
    CFloatField fld_8_1{{this, "fld_8_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_8_2{{this, "fld_8_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_8_3{{this, "fld_8_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_8_4{{this, "fld_8_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Trusts other than GRE and QDT: the amount of line 1
    CFloatField fld_line1{{this, "fld_line1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 9: New Brunswick tax at the flat rate
    CFloatField fld_line9{{this, "fld_line9"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Total donations and gifts (line 14 of Schedule 11A)
    CFloatField fld_13312{{this, "fld_13312"}, 0.0, 13312};
    // Line 10: the first $200 or less
    CFloatField fld_First200{{this, "fld_First200"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 10: credit on it
    CFloatField fld_Line10{{this, "fld_Line10"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 11: the remainder
    CFloatField fld_AfterFirst200{{this, "fld_AfterFirst200"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 11: credit on it
    CFloatField fld_Line11{{this, "fld_Line11"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 12: donations and gifts tax credit
    CFloatField fld_13314{{this, "fld_13314"}, false, 0.0, 13314, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 13: the amount of line 8 or line 9
    CFloatField fld_13301{{this, "fld_13301"}, 0.0, 13301};
    // Line 14: New Brunswick recovery tax (line 43 of form T3QDT-WS), typed
    CFloatField fld_13304{{this, "fld_13304"}, 0.0, 13304};
    // Line 15: line 13 plus line 14
    CFloatField fld_after_13304{{this, "fld_after_13304"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 16: the donations and gifts tax credit (line 12)
    CFloatField fld_DntnTC{{this, "fld_DntnTC"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 17: the amount of line 24 of Schedule 8
    CFloatField fld_EglbDiv{{this, "fld_EglbDiv"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 17: dividend tax credit on eligible dividends
    CFloatField fld_13318{{this, "fld_13318"}, false, 0.0, 13318, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 18: the amount of line 31 of Schedule 8
    CFloatField fld_NonEglbDiv{{this, "fld_NonEglbDiv"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 18: dividend tax credit on other dividends
    CFloatField fld_13315{{this, "fld_13315"}, false, 0.0, 13315, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 19: the amount of line 20 of Schedule 11
    CFloatField fld_11130{{this, "fld_11130"}, false, 0.0, 11130, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 19: New Brunswick minimum tax carryover
    CFloatField fld_13316{{this, "fld_13316"}, false, 0.0, 13316, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 20: total credits (lines 16 to 19)
    CFloatField fld_SubTotalCredit{{this, "fld_SubTotalCredit"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 21: line 15 minus line 20
    CFloatField fld_AfterSubTotalCredit{{this, "fld_AfterSubTotalCredit"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 22: additional tax for minimum tax purposes (Schedule 12, Chart 3, amount C)
    CFloatField fld_13302{{this, "fld_13302"}, 0.0, 13302};
    // Line 23: line 21 plus line 22, the tax before the foreign tax credit
    CFloatField fld_13305{{this, "fld_13305"}, false, 0.0, 13305, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 24: New Brunswick foreign tax credit
    CFloatField fld_13330{{this, "fld_13330"}, 0.0, 13330};
    // Line 25: line 23 minus line 24, negative when the credit is larger
    CFloatField fld_after_13330{{this, "fld_after_13330"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 26: New Brunswick small business investor tax credit (form T3NB-SBI), typed
    CFloatField fld_13335{{this, "fld_13335"}, 0.0, 13335};
    // Line 27: New Brunswick tax
    CFloatField fld_13340{{this, "fld_13340"}, false, 0.0, 13340, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
};
