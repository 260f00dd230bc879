#pragma once

#include "provincial/AtlanticTaxForm.h"
#include "provincial/ProvincialTaxForm.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxStairs.h"

#include <array>
#include <list>

// Form T3NS, Nova Scotia Tax (form id 66), of a trust whose province is Nova Scotia: Step 1 (tax
// on taxable income: the five-column bracket chart for graduated rate estates and qualified
// disability trusts, the flat rate for every other trust), Step 2 (donations and gifts tax
// credit, lines 10 to 12) and Step 3 (Nova Scotia tax, lines 13 to 28, with the political
// contributions tax credit): the Atlantic design of AtlanticTaxForm.h to line 24, its line 25 the
// Nova Scotia tax of line 28.
//
// The Nova Scotia manager copies the federal amounts in (taxable income, donations, dividends,
// Schedule 11's carryover, Schedule 12's additional tax and the provincial foreign tax credit) and
// runs the steps below; every line it or the steps write is the recalculation's, shown read-only.
// Line 14, the recovery tax, and line 25, the political contributions, are typed.
//
// Amounts are stored as each step says: "set" through the amount assignment (rounded to cents),
// "copy" unrounded; a floored amount never stays below 0.
class TaxData_NS_Tax : public CProvincialTaxForm
{
public:
    static constexpr ENUMTYPE_FORM kFormId = FORM_NS_TAX;
    static constexpr ENUMTYPE_PROVINCE kProvince = PROV_NS;

    // 2025 rates of form T3NS.
    static constexpr double kFlatRate = 0.21;                   // line 9, trusts other than GRE and QDT
    static constexpr double kDonationLowRate = 0.0879;          // line 10, the first $200
    static constexpr double kDonationHighRate = 0.21;           // line 11
    static constexpr double kEligibleDividendFactor = 0.3214;   // line 17 (8.85% of the grossed-up)
    // Line 18: 1.5% of the taxable other dividends from 2025 (the Nova Scotia 2025 budget), which
    // is 11.5% of their 15% gross-up.
    static constexpr double kOtherDividendFactor = 0.115;
    static constexpr double kMinimumTaxCarryoverFactor = 0.575; // line 19
    static constexpr double kPoliticalCreditRate = 0.75;        // line 26
    static constexpr double kPoliticalCreditLimit = 750.0;      // line 26, at most
    static constexpr AtlanticFormRates kCreditRates{kDonationLowRate, kDonationHighRate, kEligibleDividendFactor,
                                                    kOtherDividendFactor, kMinimumTaxCarryoverFactor};

    TaxData_NS_Tax();
    ~TaxData_NS_Tax() override;

    // The one page, "Page 1", made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // Adds no message; returns 0.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // Lines 13212 and 13241 in whole dollars, lines 13214, 13201, 13204, 13218, 13215, 13216,
    // 13202, 13230 and 13240 in cents.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // The steps, in the order the manager runs them; each returns 0 but the first.
    // The graduated tax on line 1, unrounded, filling the column of its bracket.
    double _privCalcTaxRaw();
    // Step 1: lines 2 to 9 and 13.
    int CalculateStep1();
    // Step 1, then lines 10 to 23 and the political contributions tax credit (line 26).
    int CalculateB4FFT();
    // Lines 27 and 28, once line 24 is in.
    int Calculate();

    // Lines 2, 4, 6 and 8 of the five columns of Step 1.
    std::array<BracketColumn, 5> bracketColumns();
    // The lines of the Atlantic design, line 28 standing for its line 25.
    AtlanticFormLines atlanticLines();

    // Nova Scotia's brackets, shared by every form; the first form made fills them.
    static STRUCT_TAX_STAIRS_JURISDICTION m_taxStairs;
    // Adds the five 2025 brackets when the table holds none.
    static void _initTaxStairs();

    // Line 1, taxable income of the trust (the return's line 43)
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
    // Trusts other than GRE and QDT: the amount of line 1
    CFloatField fld_line1{{this, "fld_line1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 9: Nova Scotia tax at the flat rate
    CFloatField fld_line9{{this, "fld_line9"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Total donations and gifts (line 14 of Schedule 11A)
    CFloatField fld_13212{{this, "fld_13212"}, 0.0, 13212};
    // Line 10: the first $200 or less
    CFloatField fld_First200{{this, "fld_First200"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 10: credit on it
    CFloatField fld_Line10{{this, "fld_Line10"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 11: the remainder
    CFloatField fld_AfterFirst200{{this, "fld_AfterFirst200"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 11: credit on it
    CFloatField fld_Line11{{this, "fld_Line11"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 12: donations and gifts tax credit
    CFloatField fld_13214{{this, "fld_13214"}, false, 0.0, 13214, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 13: the amount of line 8 or line 9
    CFloatField fld_13201{{this, "fld_13201"}, 0.0, 13201};
    // Line 14: Nova Scotia recovery tax (line 43 of form T3QDT-WS), typed
    CFloatField fld_13204{{this, "fld_13204"}, 0.0, 13204};
    // Line 15: line 13 plus line 14
    CFloatField fld_after_13204{{this, "fld_after_13204"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 16: the donations and gifts tax credit (line 12)
    CFloatField fld_DntnTC{{this, "fld_DntnTC"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 17: the amount of line 24 of Schedule 8
    CFloatField fld_EglbDiv{{this, "fld_EglbDiv"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 17: dividend tax credit on eligible dividends
    CFloatField fld_13218{{this, "fld_13218"}, false, 0.0, 13218, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 18: the amount of line 31 of Schedule 8
    CFloatField fld_NonEglbDiv{{this, "fld_NonEglbDiv"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 18: dividend tax credit on other dividends
    CFloatField fld_13215{{this, "fld_13215"}, false, 0.0, 13215, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 19: the amount of line 20 of Schedule 11
    CFloatField fld_11130{{this, "fld_11130"}, false, 0.0, 11130, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 19: Nova Scotia minimum tax carryover
    CFloatField fld_13216{{this, "fld_13216"}, false, 0.0, 13216, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 20: total credits (lines 16 to 19)
    CFloatField fld_after_13216{{this, "fld_after_13216"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 21: line 15 minus line 20
    CFloatField fld_AfterSubTotalCredit{{this, "fld_AfterSubTotalCredit"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 22: additional tax for minimum tax purposes (Schedule 12, Chart 3, amount B)
    CFloatField fld_13202{{this, "fld_13202"}, 0.0, 13202};
    // Line 23: line 21 plus line 22, the tax before the foreign tax credit
    CFloatField fld_13205{{this, "fld_13205"}, false, 0.0, 13205, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 24: Nova Scotia foreign tax credit
    CFloatField fld_13230{{this, "fld_13230"}, 0.0, 13230};
    // Line 25: total Nova Scotia political contributions, typed
    CFloatField fld_13241{{this, "fld_13241"}, 0.0, 13241};
    // Line 26: allowable political contributions tax credit
    CFloatField fld_13240{{this, "fld_13240"}, false, 0.0, 13240, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 27: line 24 plus line 26
    CFloatField fld_after_13240{{this, "fld_after_13240"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 28: Nova Scotia tax
    CFloatField fld_13260{{this, "fld_13260"}, false, 0.0, 13260, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
};
