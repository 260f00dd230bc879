#pragma once

#include "provincial/AtlanticTaxForm.h"
#include "provincial/ProvincialTaxForm.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxStairs.h"

#include <array>
#include <list>

// Form T3NL, Newfoundland and Labrador Tax (form id 64), of a trust whose province is
// Newfoundland and Labrador: Step 1 (tax on taxable income: the eight-column bracket chart for
// graduated rate estates and qualified disability trusts, the flat rate for every other trust),
// Step 2 (donations and gifts tax credit, lines 10 to 12) and Step 3 (Newfoundland and Labrador
// tax, lines 13 to 25), the Atlantic design of AtlanticTaxForm.h.
//
// The manager copies the federal amounts in (taxable income, donations, dividends, Schedule 11's
// carryover, Schedule 12's additional tax and the provincial foreign tax credit) and runs the steps
// below; every line it or the steps write is the recalculation's, shown read-only. Line 14, the
// recovery tax, is typed.
//
// Amounts are stored as each step says: "set" through the amount assignment (rounded to cents),
// "copy" unrounded; a floored amount never stays below 0.
class TaxData_NL_Tax : public CAtlanticTaxForm<TaxData_NL_Tax>
{
public:
    static constexpr ENUMTYPE_FORM kFormId = FORM_NL_TAX;
    static constexpr ENUMTYPE_PROVINCE kProvince = PROV_NL;

    // 2025 rates of form T3NL.
    static constexpr double kFlatRate = 0.218;               // line 9, trusts other than GRE and QDT
    static constexpr double kDonationLowRate = 0.087;        // line 10, the first $200
    static constexpr double kDonationHighRate = 0.218;       // line 11
    static constexpr double kEligibleDividendFactor = 0.2288; // line 17 (6.3% of the grossed-up)
    static constexpr double kOtherDividendFactor = 0.24533;   // line 18
    // Line 19: the share of the federal minimum tax carryover that Newfoundland and Labrador
    // credits, its lowest rate over the federal lowest rate (8.7 / 14.5).
    static constexpr double kMinimumTaxCarryoverFactor = 0.6;
    static constexpr AtlanticFormRates kCreditRates{kDonationLowRate, kDonationHighRate, kEligibleDividendFactor,
                                                    kOtherDividendFactor, kMinimumTaxCarryoverFactor};

    TaxData_NL_Tax();
    ~TaxData_NL_Tax() override;

    // The one page, "Page 1", made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // Line 13012 in whole dollars, lines 13014, 13011, 13013, 13018, 13015, 13016, 13002 and 13060
    // in cents.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // Lines 2, 4, 6 and 8 of the eight columns of Step 1.
    std::array<BracketColumn, 8> bracketColumns();
    // The lines of the Atlantic design; CAtlanticTaxForm gives the steps.
    AtlanticFormLines atlanticLines();

    // Newfoundland and Labrador's brackets, shared by every form; the first form made fills them.
    static STRUCT_TAX_STAIRS_JURISDICTION m_taxStairs;
    // Adds the eight 2025 brackets when the table holds none.
    static void _initTaxStairs();

    // Line 1, taxable income of the trust (the return's)
    CFloatField fld_taxinc{{this, "fld_taxinc"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Step 1, line 2 of columns 1 to 8: the amount from line 1
    CFloatField fld_2_1{{this, "fld_2_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_2_2{{this, "fld_2_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_2_3{{this, "fld_2_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_2_4{{this, "fld_2_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_2_5{{this, "fld_2_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_2_6{{this, "fld_2_6"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_2_7{{this, "fld_2_7"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_2_8{{this, "fld_2_8"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 4 of columns 1 to 8: line 2 minus the column's threshold (line 3)
    CFloatField fld_4_1{{this, "fld_4_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_4_2{{this, "fld_4_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_4_3{{this, "fld_4_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_4_4{{this, "fld_4_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_4_5{{this, "fld_4_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_4_6{{this, "fld_4_6"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_4_7{{this, "fld_4_7"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_4_8{{this, "fld_4_8"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 6 of columns 1 to 8: line 4 times the column's rate (line 5)
    CFloatField fld_6_1{{this, "fld_6_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_6_2{{this, "fld_6_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_6_3{{this, "fld_6_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_6_4{{this, "fld_6_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_6_5{{this, "fld_6_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_6_6{{this, "fld_6_6"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_6_7{{this, "fld_6_7"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_6_8{{this, "fld_6_8"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 8 of columns 1 to 8: line 6 plus the column's base tax (line 7)
    CFloatField fld_8_1{{this, "fld_8_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_8_2{{this, "fld_8_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_8_3{{this, "fld_8_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_8_4{{this, "fld_8_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_8_5{{this, "fld_8_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_8_6{{this, "fld_8_6"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_8_7{{this, "fld_8_7"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_8_8{{this, "fld_8_8"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Trust other than GRE and QDT: the amount of line 1
    CFloatField fld_line1{{this, "fld_line1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 9: line 1 times 21.8%
    CFloatField fld_line9{{this, "fld_line9"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Total donations and gifts (line 14 of Schedule 11A)
    CFloatField fld_13012{{this, "fld_13012"}, 0.0, 13012};
    // The first $200 or less of the donations
    CFloatField fld_First200{{this, "fld_First200"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 10: credit on the first $200
    CFloatField fld_Line10{{this, "fld_Line10"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // The remainder of the donations
    CFloatField fld_AfterFirst200{{this, "fld_AfterFirst200"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 11: credit on the remainder
    CFloatField fld_Line11{{this, "fld_Line11"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 12: donations and gifts tax credit
    CFloatField fld_13014{{this, "fld_13014"}, false, 0.0, 13014, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 13: tax on taxable income (line 8 or line 9)
    CFloatField fld_13011{{this, "fld_13011"}, 0.0, 13011};
    // Line 14: Newfoundland and Labrador recovery tax (line 43 of form T3QDT-WS), typed
    CFloatField fld_13013{{this, "fld_13013"}, 0.0, 13013};
    // Line 15: line 13 plus line 14
    CFloatField fld_after_13013{{this, "fld_after_13013"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 16: the donations and gifts tax credit of line 12
    CFloatField fld_DntnTC{{this, "fld_DntnTC"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 24 of Schedule 8 (gross-up of eligible dividends)
    CFloatField fld_EglbDiv{{this, "fld_EglbDiv"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 17: dividend tax credit on eligible dividends
    CFloatField fld_13018{{this, "fld_13018"}, false, 0.0, 13018, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 31 of Schedule 8 (gross-up of other dividends)
    CFloatField fld_NonEglbDiv{{this, "fld_NonEglbDiv"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 18: dividend tax credit on other dividends
    CFloatField fld_13015{{this, "fld_13015"}, false, 0.0, 13015, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 20 of Schedule 11 (minimum tax carryover)
    CFloatField fld_11130{{this, "fld_11130"}, false, 0.0, 11130, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 19: Newfoundland and Labrador minimum tax carryover
    CFloatField fld_13016{{this, "fld_13016"}, false, 0.0, 13016, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 20: total credits, lines 16 to 19
    CFloatField fld_SubTotalCredit{{this, "fld_SubTotalCredit"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 21: line 15 minus line 20, not below 0
    CFloatField fld_AfterSubTotalCredit{{this, "fld_AfterSubTotalCredit"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 22: additional tax for minimum tax purposes (amount A of Chart 3 of Schedule 12)
    CFloatField fld_13002{{this, "fld_13002"}, 0.0, 13002};
    // Line 23: line 21 plus line 22, the tax before the foreign tax credit
    CFloatField fld_13005{{this, "fld_13005"}, false, 0.0, 13005, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 24: Newfoundland and Labrador foreign tax credit
    CFloatField fld_13060{{this, "fld_13060"}, 0.0, 13060};
    // Line 25: Newfoundland and Labrador tax, line 23 minus line 24, not below 0
    CFloatField fld_13090{{this, "fld_13090"}, false, 0.0, 13090, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
};
