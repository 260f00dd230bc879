#pragma once

#include "fedforms_global.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataBase01.h"
#include "TaxStairs.h"

#include <list>

// Schedule 11, federal income tax (form id 24). The page's line numbers 1 to 36 are used below.
//
// The schedule works from the trust's taxable income to its federal tax payable: the tax on
// taxable income (the graduated brackets of a graduated rate estate or qualified disability
// trust, 33% for any other trust, or the tax of the SIFT charts for a SIFT trust), the recovery
// and T1098 taxes, the dividend tax credits, the Schedule 11A donations credit, the minimum tax
// carryover, the 48% tax on income not subject to provincial tax and the credits below it. The
// refundable Quebec abatement of a Quebec trust is worked out beside it.
//
// It has no calculation of its own: the recalculation of a trust return fills its inputs and runs
// its five steps in order (CalculateToBasicFedTax, CalculateAfter_Sch11A_Donation,
// CalculateBeforeFFT, then the foreign tax credits into line 25, then CalculateToEnd) and carries
// the results into the return.
//
// Which lines are set for the user: taxable income, the gross-ups of lines 14 and 15 (from
// Schedule 8), line 17 (from Schedule 11A, capped), line 20 (minimum tax carryover) and line 25
// (foreign tax credits) by the recalculation; the chart and lines 1, 9, 10, 13 to 16, 18, 19, 21
// to 24, 27, 32, 33, 35 and 36 (with the abatement's base) by the steps. Line 10 of a SIFT trust
// comes from the SIFT charts. The part of line 21 not subject to provincial tax is typed, and
// replaced by all of line 21 when the trust does not reside in a province or territory. Lines
// 11, 12, 26, 28 to 31 and 34 are typed.
class FEDFORMS_EXPORT TaxData_Sch11 : public CTaxDataBase01
{
    Q_OBJECT

public:
    TaxData_Sch11();
    ~TaxData_Sch11() override;

    // The two pages, titled by number, each made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;

    // Adds no message; returns 0.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // The tax and credit lines in cents, line 11191 (political contributions) in whole dollars.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // Fills the bracket table when it has no level yet; the first constructor does it.
    static void initTaxStairs();

    // Each step returns 0.
    // Graduated tax on taxable income: the chart column of the income's bracket and line 10.
    int privCalcTaxRaw();
    // Lines 1 to 16: tax on taxable income, adjusted federal tax and the dividend tax credits.
    int CalculateToBasicFedTax();
    // Lines 17 to 21 and the refundable Quebec abatement (line 36).
    int CalculateAfter_Sch11A_Donation();
    // Line 27 from line 26.
    int CalculatePoliticalDonation();
    // Lines 22 to 24.
    int CalculateBeforeFFT();
    // Line 27, then lines 32 to 35.
    int CalculateToEnd();

    // The 2025 federal brackets of a graduated rate estate or qualified disability trust.
    static STRUCT_TAX_STAIRS_JURISDICTION m_taxStairs;

    // Flat rate of a trust that is neither a graduated rate estate nor a qualified disability trust.
    static constexpr double kFlatRate = 0.33;
    // Federal dividend tax credit factors on the gross-up amounts (lines 14 and 15).
    static constexpr double kEligibleDividendCreditFactor = 0.545455;
    static constexpr double kOtherDividendCreditFactor = 0.692308;
    // Additional tax on income not subject to provincial or territorial tax (line 22).
    static constexpr double kAdditionalTaxRate = 0.48;
    // Refundable Quebec abatement on basic federal tax (line 36).
    static constexpr double kQuebecAbatementRate = 0.165;

    // Set by the recalculation before every calculation: the trust is a SIFT trust (type code 338).
    // Not stored.
    bool m_bSIFT = false;

    // --- Tax on taxable income ---
    // Line 1 of the chart: taxable income; recalculation
    CFloatField fld_taxinc{{this, "fld_taxinc"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Chart for a graduated rate estate or qualified disability trust, columns 1 to 5 (one per
    // bracket); only the column of the income's bracket holds amounts. Set by the steps.
    // Line 2: taxable income
    CFloatField fld_33_1{{this, "fld_33_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_33_2{{this, "fld_33_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_33_3{{this, "fld_33_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_33_4{{this, "fld_33_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_33_5{{this, "fld_33_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 4: line 2 minus the bracket's threshold
    CFloatField fld_35_1{{this, "fld_35_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_35_2{{this, "fld_35_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_35_3{{this, "fld_35_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_35_4{{this, "fld_35_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_35_5{{this, "fld_35_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 6: line 4 times the bracket's rate
    CFloatField fld_37_1{{this, "fld_37_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_37_2{{this, "fld_37_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_37_3{{this, "fld_37_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_37_4{{this, "fld_37_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_37_5{{this, "fld_37_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 8: line 6 plus the bracket's base tax
    CFloatField fld_39_1{{this, "fld_39_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_39_2{{this, "fld_39_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_39_3{{this, "fld_39_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_39_4{{this, "fld_39_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_39_5{{this, "fld_39_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 1 of any other trust: taxable income; CalculateToBasicFedTax
    CFloatField fld_line1{{this, "fld_line1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 9: that amount times 33%; CalculateToBasicFedTax
    CFloatField fld_line9{{this, "fld_line9"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 10: federal tax on taxable income (line 8, line 9 or the SIFT charts' tax)
    CFloatField fld_11080{{this, "fld_11080"}, true, 0.0, 11080, false, FIELD_ATTR_NONE, 1, kFieldFirstArchiveVersion};
    // Line 11: federal recovery tax (line 27 of form T3QDT-WS)
    CFloatField fld_11100{{this, "fld_11100"}, true, 0.0, 11100, false, FIELD_ATTR_NONE, 1, kFieldFirstArchiveVersion};
    // Line 12: additional tax on labour requirements (line 8 of form T1098)
    CFloatField fld_11101{{this, "fld_11101"}, true, 0.0, 11101, false, FIELD_ATTR_NONE, 1, kFieldFirstArchiveVersion};
    // Line 12: recapture of investment tax credit (line 3 of form T1098)
    CFloatField fld_11102{{this, "fld_11102"}, true, 0.0, 11102, false, FIELD_ATTR_NONE, 1, kFieldFirstArchiveVersion};
    // Line 13: adjusted federal tax; CalculateToBasicFedTax
    CFloatField fld_after_11100{{this, "fld_after_11100"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Credits ---
    // Gross-up amount of eligible dividends (line 24 of Schedule 8); recalculation
    CFloatField fld_EligibleDiv{{this, "fld_EligibleDiv"}, 0.0, 0};
    // Line 14: dividend tax credit for eligible dividends; CalculateToBasicFedTax
    CFloatField fld_11108{{this, "fld_11108"}, false, 0.0, 11108, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Gross-up amount of other dividends (line 31 of Schedule 8); recalculation
    CFloatField fld_NonEligibleDiv{{this, "fld_NonEligibleDiv"}, 0.0, 0};
    // Line 15: dividend tax credit for other dividends; CalculateToBasicFedTax
    CFloatField fld_11109{{this, "fld_11109"}, false, 0.0, 11109, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 16: total federal dividend tax credit; CalculateToBasicFedTax
    CFloatField fld_11110{{this, "fld_11110"}, false, 0.0, 11110, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 17: donations and gifts tax credit (line 30 of Schedule 11A); recalculation, capped by
    // CalculateAfter_Sch11A_Donation
    CFloatField fld_Line16{{this, "fld_Line16"}, 0.0, 0};
    // Line 18: total credits; CalculateAfter_Sch11A_Donation
    CFloatField fld_TotalCredit{{this, "fld_TotalCredit"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 19: line 13 minus line 18, not below 0; CalculateAfter_Sch11A_Donation
    CFloatField fld_AfterCredit{{this, "fld_AfterCredit"}, 0.0, 0};
    // Line 20: minimum tax carryover applied (line 98 of Schedule 12); recalculation
    CFloatField fld_11130{{this, "fld_11130"}, false, 0.0, 11130, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 21: basic federal tax, not below 0; CalculateAfter_Sch11A_Donation
    CFloatField fld_BasicTax{{this, "fld_BasicTax"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Part of line 21 not subject to provincial or territorial tax: typed; CalculateBeforeFFT caps
    // it at line 21, or takes all of line 21 outside the provinces and territories
    CFloatField fld_Line20Part{{this, "fld_Line20Part"}, 0.0, 0};
    // Line 22: additional tax of 48% on that part; CalculateBeforeFFT
    CFloatField fld_11160{{this, "fld_11160"}, false, 0.0, 11160, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 23: line 21 plus line 22; CalculateBeforeFFT
    CFloatField fld_Line22{{this, "fld_Line22"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 24: line 23 again; CalculateBeforeFFT
    CFloatField fld_Line22Again{{this, "fld_Line22Again"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 25: federal foreign tax credit, the total of the foreign tax credit forms; recalculation
    CFloatField fld_11180{{this, "fld_11180"}, 0.0, 11180};
    // Line 26: total federal political contributions
    CFloatField fld_11191{{this, "fld_11191"}, 0.0, 11191};
    // Line 27: allowable federal political contribution tax credit; CalculatePoliticalDonation
    CFloatField fld_11190{{this, "fld_11190"}, false, 0.0, 11190, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 28: investment tax credit (form T2038(IND))
    CFloatField fld_11200{{this, "fld_11200"}, 0.0, 11200};
    // Line 29: federal logging tax credit for British Columbia
    CFloatField fld_11210{{this, "fld_11210"}, 0.0, 11210};
    // Line 30: federal environmental trust tax credit
    CFloatField fld_11213{{this, "fld_11213"}, 0.0, 11213};
    // Line 31: federal logging tax credit for Quebec
    CFloatField fld_11214{{this, "fld_11214"}, 0.0, 11214};
    // Line 32: lines 25 to 31; CalculateToEnd
    CFloatField fld_after_11214{{this, "fld_after_11214"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 33: line 24 minus line 32, not below 0; CalculateToEnd
    CFloatField fld_Line31{{this, "fld_Line31"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 34: additional tax on accumulated income payments from an RESP (form T1172)
    CFloatField fld_FromT1172{{this, "fld_FromT1172"}, 0.0, 0};
    // Line 35: federal tax payable; CalculateToEnd
    CFloatField fld_FedTaxPayable{{this, "fld_FedTaxPayable"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Base of the Quebec abatement: line 21 for a Quebec trust, else 0; CalculateAfter_Sch11A_Donation
    CFloatField fld_Line34A{{this, "fld_Line34A"}, 0.0, 0};
    // Line 36: refundable Quebec abatement; CalculateAfter_Sch11A_Donation
    CFloatField fld_RefQCAbatement{{this, "fld_RefQCAbatement"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
};
