#pragma once

#include "fedforms_global.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataBase01.h"

#include <limits>
#include <list>

// Schedule 12, minimum tax (form id 32). The page's line numbers 1 to 103 are used below; Chart 3
// has no line numbers of its own.
//
// The schedule works out the net adjusted taxable income for minimum tax (Part 1), the special
// foreign tax credit (Part 2), whether the minimum amount exceeds the regular federal tax (Part 3),
// the basic federal tax for the year (Part 4), the federal tax payable under minimum tax with the
// refundable Quebec abatement (Part 5), the additional taxes that can be carried over (Part 6),
// the carryover applied this year and left for later years (Part 7) and, in Chart 3, the
// additional minimum tax of the trust's province or territory.
//
// It reads no other form: the recalculation of a trust return writes its inputs from the return,
// Schedules 1A, 9 and 11 and the foreign tax credit forms between its steps, sets the three members
// below, and carries the results back: the carryover applied into Schedule 11's line 20 and, while
// the trust is subject to minimum tax, line 71 and the Quebec abatement into the return. The
// provincial plug-ins read their own Chart 3 amount; the Ontario plug-in writes fld_on_amt and asks
// isSubjectMinimumTax.
//
// Amounts are stored as each step says: "set" through the amount assignment (rounded to cents),
// "copy" unrounded; a floored amount never stays below 0.
//
// Which lines are set for the user: lines 1, 3, 23, 25, 42, 43, 48 (far left), 49, 52, 55, 58, 62,
// 66, 76 to 78 and 90 by the recalculation; lines 5 and 6 too while the return has a Schedule 1A;
// line 40 unless its box is ticked; line 98 by the steps, or typed within the maximum while its box
// is ticked; every other line but those typed by the steps. Typed: lines 2, 9, 10, 12, 13, 15 to
// 17, 20, 21, 26A, 26B, 30, 32 to 35, 44, 63, 70 (left), 75, 89, 91 to 94 and 102.
class FEDFORMS_EXPORT TaxData_Sch12 : public CTaxDataBase01
{
    Q_OBJECT

public:
    TaxData_Sch12();
    ~TaxData_Sch12() override;

    // Adds no message; returns 0.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // The four pages: "Page 1" to "Page 3" and "Provincial AMT", in that order, each made when its
    // tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // The carryover lines in cents; unless the trust is not subject by its type, the Part 1 and 2
    // lines in whole dollars and line 12290 in cents; while the minimum amount exceeds the regular
    // tax, lines 12550 and 12670 in cents.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // The trust is subject to minimum tax this year: not excluded by its type and the minimum
    // amount exceeds the regular federal tax (line 65) by 0.009 or more. Meaningful once
    // CalculatePart2or3 has run in the current round.
    bool isSubjectMinimumTax() const;

    // The steps, in the order the recalculation runs them; each returns 0.
    // Part 1 up to the adjusted taxable income (line 39).
    int CalculatePart1BeforeBasicExempt();
    // Line 41: line 39 less the basic exemption of line 40.
    int CalculatePart1();
    // Parts 2 and 3.
    int CalculatePart2or3();
    // Parts 4 and 5.
    int CalculateFedTax();
    // Part 6; then the minimum-tax lines cleared when the trust is not subject; then Part 7.
    int CalculateTillEnd();
    // Part 7.
    int CalculateMinimumTaxCarryover();
    // Chart 3, the section of the form's jurisdiction.
    int CalculateProvTax();

    // Gifts of listed securities counted for minimum tax (line 7).
    static constexpr double kListedSecuritiesFactor = 0.3;
    // Losses of other years (line 29) and non-deductible property expenses (line 38).
    static constexpr double kLossesRate = 0.5;
    static constexpr double kPropertyExpensesRate = 0.5;
    // Minimum tax rate, also the foreign income limit of line 47.
    static constexpr double kMinimumTaxRate = 0.205;
    // Share of the foreign non-business income tax of line 48.
    static constexpr double kForeignNonBusinessTaxShare = 0.6667;
    // Share of the donations and gifts tax credit of line 57.
    static constexpr double kDonationsCreditShare = 0.8;
    // Surtax on income not subject to provincial or territorial tax (line 70).
    static constexpr double kSurtaxRate = 0.48;
    // Refundable Quebec abatement (line 72).
    static constexpr double kQuebecAbatementRate = 0.165;
    // Basic exemption of line 40 that the recalculation enters.
    static constexpr double kGraduatedRateEstateExemption = 40000.0;
    static constexpr double kQualifiedDisabilityTrustExemption = 177882.0;

    // Set by the recalculation before Part 1: true when the trust is not subject to minimum tax
    // this year by its type. Not stored, copied or compared.
    bool notSubjectToMinTax = false;
    // Set by the recalculation before Part 1: the return's losses of other years deducted this
    // year (its lines 51, 543, 544 and 545). Not stored, copied or compared.
    double lossesOfOtherYears = 0.0;
    // Set by the recalculation before Part 7: the most the carryover claimed on line 98 can be
    // without making the trust subject to minimum tax (subsection 120.2(1) allows the claim only
    // up to the amount by which the regular tax exceeds the minimum amount). Without a limit of its
    // own, line 98 is the lesser of lines 89 and 97. Not stored, copied or compared.
    double carryoverRoom = std::numeric_limits<double>::infinity();

    // tax year of the schedule (text); recalculation: "2025"
    CStringField fld_TaxYear{{this, "fld_TaxYear"}, 0, "", 4, kFieldFirstArchiveVersion};

    // --- Part 1: net adjusted taxable income for minimum tax ---
    // Line 1: taxable capital gains (Schedule 1 line 25); recalculation: the return's fld_taxable_capgain
    CFloatField fld_TaxCapGain{{this, "fld_TaxCapGain"}, 0.0, 0};
    // Line 2: amount of line 11 of form T1055; typed
    CFloatField fld_Line11T1055{{this, "fld_Line11T1055"}, 0.0, 0};
    // Line 3: taxable capital gains allocated to beneficiaries (Schedule 9 line 921); recalculation:
    // Schedule 9 row 921, else 0
    CFloatField fld_CapGainAllocToBen{{this, "fld_CapGainAllocToBen"}, 0.0, 0};
    // Line 4: capital gains kept in the trust; CalculatePart1BeforeBasicExempt
    CFloatField fld_CapGainInTrust{{this, "fld_CapGainInTrust"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 5: capital gains on gifts of listed securities (Schedule 1A fields 1512 and 1522); recalculation
    // when Schedule 1A exists; typed otherwise
    CFloatField fld_Line5{{this, "fld_Line5"}, 0.0, 0};
    // Line 6: Schedule 1A line 5 (its field 1513); recalculation when Schedule 1A exists; typed otherwise
    CFloatField fld_F1513Sch1A{{this, "fld_F1513Sch1A"}, 0.0, 0};
    // Line 7: line 5 minus line 6; CalculatePart1BeforeBasicExempt
    CFloatField fld_Line7_A{{this, "fld_Line7_A"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 7: 30% of line 5 minus line 6; CalculatePart1BeforeBasicExempt
    CFloatField fld_Line7{{this, "fld_Line7"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 8: non-taxable part of capital gains kept in the trust; CalculatePart1BeforeBasicExempt
    CFloatField fld_12030{{this, "fld_12030"}, false, 0.0, 12030, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 9: capital cost allowance and carrying charges on rental and leasing property; typed
    CFloatField fld_12050{{this, "fld_12050"}, 0.0, 12050};
    // Line 10: net rental and leasing income before them; typed
    CFloatField fld_12060{{this, "fld_12060"}, 0.0, 12060};
    // Line 11: rental loss created or increased by them; CalculatePart1BeforeBasicExempt
    CFloatField fld_RentalLossCCA{{this, "fld_RentalLossCCA"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 12: capital cost allowance and carrying charges on certified film property; typed
    CFloatField fld_12080{{this, "fld_12080"}, 0.0, 12080};
    // Line 13: net film property income before them; typed
    CFloatField fld_12090{{this, "fld_12090"}, 0.0, 12090};
    // Line 14: film loss created or increased by them; CalculatePart1BeforeBasicExempt
    CFloatField fld_FilmLossCCA{{this, "fld_FilmLossCCA"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 15: resource deductions, allowances and carrying charges; typed
    CFloatField fld_12110{{this, "fld_12110"}, 0.0, 12110};
    // Line 16: petroleum, natural gas and mineral income; typed
    CFloatField fld_12120{{this, "fld_12120"}, 0.0, 12120};
    // Line 17: Class 43.1 and 43.2 and foreign resource income; typed
    CFloatField fld_12130{{this, "fld_12130"}, 0.0, 12130};
    // Line 18: total resource income; CalculatePart1BeforeBasicExempt
    CFloatField fld_TotalResInc{{this, "fld_TotalResInc"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 19: resource loss; CalculatePart1BeforeBasicExempt
    CFloatField fld_ResLoss{{this, "fld_ResLoss"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 20: limited partnership and tax shelter losses; typed
    CFloatField fld_12160{{this, "fld_12160"}, 0.0, 12160};
    // Line 21: carrying charges on a partnership interest above its income; typed
    CFloatField fld_12170{{this, "fld_12170"}, 0.0, 12170};
    // Line 22: total additions to taxable income for minimum tax; CalculatePart1BeforeBasicExempt
    CFloatField fld_after_12170{{this, "fld_after_12170"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 23: gross-up of dividends kept by the trust (return line 32); recalculation: the return's
    // fld_gross_div
    CFloatField fld_GrossUpDiv{{this, "fld_GrossUpDiv"}, 0.0, 0};
    // Line 24: line 22 minus line 23; CalculatePart1BeforeBasicExempt
    CFloatField fld_Line26{{this, "fld_Line26"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 25: taxable income (return line 45); recalculation: the return's fld_taxinc
    CFloatField fld_OrigTaxInc{{this, "fld_OrigTaxInc"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 26A: adjusted non-capital losses of 2011 and earlier years; typed
    CFloatField fld_12220{{this, "fld_12220"}, 0.0, 12220};
    // Line 26B: adjusted non-capital losses of 2012 and later years; typed
    CFloatField fld_12221{{this, "fld_12221"}, 0.0, 12221};
    // Line 27: losses of other years minus lines 26A and 26B; CalculatePart1BeforeBasicExempt
    CFloatField fld_Line29{{this, "fld_Line29"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 29: 50% of line 27; CalculatePart1BeforeBasicExempt
    CFloatField fld_Line31{{this, "fld_Line31"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 30: adjustment to net capital losses of other years; typed
    CFloatField fld_12240{{this, "fld_12240"}, 0.0, 12240};
    // Line 31: lines 24 to 26B, 29 and 30; CalculatePart1BeforeBasicExempt
    CFloatField fld_AfterF12240{{this, "fld_AfterF12240"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 32: interest expenses on money borrowed to earn income; typed
    CFloatField fld_IntrExp{{this, "fld_IntrExp"}, 0.0, 0};
    // Line 33: life insurance premiums on policies used as collateral; typed
    CFloatField fld_PrumLifeIns{{this, "fld_PrumLifeIns"}, 0.0, 0};
    // Line 34: financing expenses; typed
    CFloatField fld_FinExp{{this, "fld_FinExp"}, 0.0, 0};
    // Line 35: investment counsel fees; typed
    CFloatField fld_InvestFee{{this, "fld_InvestFee"}, 0.0, 0};
    // Line 36: subtotal of lines 32 to 35; CalculatePart1BeforeBasicExempt
    CFloatField fld_Line37{{this, "fld_Line37"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 38: 50% of line 36; CalculatePart1BeforeBasicExempt
    CFloatField fld_12241{{this, "fld_12241"}, false, 0.0, 12241, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 39: adjusted taxable income for minimum tax; CalculatePart1BeforeBasicExempt
    CFloatField fld_AdjTaxInc{{this, "fld_AdjTaxInc"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 40, overwrite box: the basic exemption is the user's own amount
    CBoolField fld_12260_overwrite{{this, "fld_12260_overwrite"}, 0, 0};
    // Line 40: basic exemption; recalculation (40000, 177882 or 0) unless the box is ticked, then typed
    CFloatField fld_12260{{this, "fld_12260"}, 0.0, 12260};
    // Line 41: net adjusted taxable income for minimum tax; CalculatePart1
    CFloatField fld_12270{{this, "fld_12270"}, false, 0.0, 12270, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Part 2: special foreign tax credit ---
    // Line 42: foreign non-business income on which foreign tax was paid; recalculation: the total of the
    // foreign tax credit forms
    CFloatField fld_FrgnNonBusiInc{{this, "fld_FrgnNonBusiInc"}, 0.0, 0};
    // Line 43: foreign business income; recalculation: the total of the foreign tax credit forms
    CFloatField fld_FrgnBusiInc{{this, "fld_FrgnBusiInc"}, 0.0, 0};
    // Line 44: non-taxable part of foreign capital gains; typed
    CFloatField fld_12280{{this, "fld_12280"}, 0.0, 12280};
    // Line 45: total foreign income; CalculatePart2or3
    CFloatField fld_TotalFrgnInc{{this, "fld_TotalFrgnInc"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 47: foreign income limit (20.5% of line 45); CalculatePart2or3
    CFloatField fld_FrgnIncLimit{{this, "fld_FrgnIncLimit"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 48: foreign non-business income tax paid; recalculation: the total of the foreign tax credit forms
    CFloatField fld_FrgnNonBusiIncTax{{this, "fld_FrgnNonBusiIncTax"}, 0.0, 0};
    // Line 48: 66.67% of it; CalculatePart2or3
    CFloatField fld_temp34{{this, "fld_temp34"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 49: foreign business income tax paid; recalculation: the total of the foreign tax credit forms
    CFloatField fld_FrgnBusiIncTax{{this, "fld_FrgnBusiIncTax"}, 0.0, 0};
    // Line 50: foreign taxes for the special foreign tax credit; CalculatePart2or3
    CFloatField fld_FrgnTaxSpecialCredit{{this, "fld_FrgnTaxSpecialCredit"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 51: lesser of lines 47 and 50; CalculatePart2or3
    CFloatField fld_FrgnLesserAmt{{this, "fld_FrgnLesserAmt"}, 0.0, 0};
    // Line 52: deductible federal foreign tax credit; recalculation: the total of the foreign tax credit
    // forms
    CFloatField fld_FrgnTaxCredit{{this, "fld_FrgnTaxCredit"}, 0.0, 0};
    // Line 53: special foreign tax credit; CalculatePart2or3
    CFloatField fld_12290{{this, "fld_12290"}, false, 0.0, 12290, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Part 3: obligation to pay minimum tax ---
    // Line 54: line 41 again; CalculatePart2or3
    CFloatField fld_AdjIncAMT{{this, "fld_AdjIncAMT"}, 0.0, 0};
    // Line 54: 20.5% of line 41; CalculatePart2or3
    CFloatField fld_TaxForAdjIncAMT{{this, "fld_TaxForAdjIncAMT"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 55: donations and gifts tax credit (Schedule 11); recalculation from Schedule 11, 0 without it
    CFloatField fld_DonaTCSch11{{this, "fld_DonaTCSch11"}, 0.0, 0};
    // Line 57: 80% of line 55; CalculatePart2or3
    CFloatField fld_DonaTC{{this, "fld_DonaTC"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 58: federal logging tax credits (Schedule 11 fields 11210 and 11214); recalculation from Schedule
    // 11, 0 without it
    CFloatField fld_LogginTaxCredit{{this, "fld_LogginTaxCredit"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 59: minimum amount; CalculatePart2or3
    CFloatField fld_MinAmt{{this, "fld_MinAmt"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 60: line 53 again; CalculatePart2or3
    CFloatField fld_From12290{{this, "fld_From12290"}, 0.0, 0};
    // Line 61: net minimum tax payable; CalculatePart2or3
    CFloatField fld_12340{{this, "fld_12340"}, false, 0.0, 12340, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 62: federal tax payable (Schedule 11); recalculation from Schedule 11, 0 without it
    CFloatField fld_FedTaxPayable{{this, "fld_FedTaxPayable"}, 0.0, 0};
    // Line 63: 48% surtax on income not subject to provincial or territorial tax; typed
    CFloatField fld_SurTax48Pcnt{{this, "fld_SurTax48Pcnt"}, 0.0, 0};
    // Line 64: federal tax before surtax; CalculatePart2or3
    CFloatField fld_FedTaxB4Surtax{{this, "fld_FedTaxB4Surtax"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 65: amount by which the minimum amount exceeds the regular federal tax; CalculatePart2or3
    CFloatField fld_AmtMoreFedTax{{this, "fld_AmtMoreFedTax"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Part 4: basic federal tax for the year ---
    // Line 66: basic federal tax (Schedule 11 line 21); recalculation from Schedule 11, 0 without it
    CFloatField fld_BasicFedTaxSch11{{this, "fld_BasicFedTaxSch11"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 67: line 59 again; CalculateFedTax
    CFloatField fld_MinAmtTemp50{{this, "fld_MinAmtTemp50"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 68: basic federal tax for the year; CalculateFedTax
    CFloatField fld_BasicFedTax{{this, "fld_BasicFedTax"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Part 5: federal tax payable under minimum tax ---
    // Line 69: line 61 again; CalculateFedTax
    CFloatField fld_MinTaxTemp52{{this, "fld_MinTaxTemp52"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 70: part of line 68 not subject to provincial or territorial tax; typed
    CFloatField fld_SurTaxNotSbj{{this, "fld_SurTaxNotSbj"}, 0.0, 0};
    // Line 70: 48% of it; CalculateFedTax
    CFloatField fld_SurTaxNotSbjCalc{{this, "fld_SurTaxNotSbjCalc"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 71: federal tax payable under minimum tax; CalculateFedTax
    CFloatField fld_12550{{this, "fld_12550"}, 0.0, 12550};
    // Line 72: line 68 again, for the Quebec abatement; CalculateFedTax
    CFloatField fld_temp55from51{{this, "fld_temp55from51"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 72: refundable Quebec abatement; CalculateFedTax
    CFloatField fld_RefQCRebate{{this, "fld_RefQCRebate"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Part 6: additional taxes paid for minimum tax carryover ---
    // Line 73: line 59 again; CalculateTillEnd
    CFloatField fld_from42{{this, "fld_from42"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 74: line 66 again; CalculateTillEnd
    CFloatField fld_basicFed{{this, "fld_basicFed"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 75: investment tax credit of form T2038 (a recapture negative); typed
    CFloatField fld_TCT2038{{this, "fld_TCT2038"}, false, 0.0, 0, false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 76: political contribution tax credit; recalculation: Schedule 11 line 27 (11190), 0 without it
    CFloatField fld_TCPolCntr{{this, "fld_TCPolCntr"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 77: environmental trust tax credit; recalculation: Schedule 11 line 30 (11213), 0 without it
    CFloatField fld_TCEnvTrst{{this, "fld_TCEnvTrst"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 78: federal logging tax credits; recalculation: Schedule 11 lines 29 and 31 (11210 and
    // 11214), 0 without it
    CFloatField fld_TCLogging{{this, "fld_TCLogging"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 79: basic federal tax after these credits; CalculateTillEnd
    CFloatField fld_TCTotalFed{{this, "fld_TCTotalFed"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 80: line 53 again; CalculateTillEnd
    CFloatField fld_specialForeign{{this, "fld_specialForeign"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 81: line 52 again; CalculateTillEnd
    CFloatField fld_deductFromForeign{{this, "fld_deductFromForeign"}, 0.0, 0};
    // Line 82: line 80 minus line 81; CalculateTillEnd
    CFloatField fld_line60{{this, "fld_line60"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 83: line 48 again; CalculateTillEnd
    CFloatField fld_line61{{this, "fld_line61"}, 0.0, 0};
    // Line 84: line 49 again; CalculateTillEnd
    CFloatField fld_line62{{this, "fld_line62"}, 0.0, 0};
    // Line 85: line 83 plus line 84; CalculateTillEnd
    CFloatField fld_line63{{this, "fld_line63"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 86A: line 82 again; CalculateTillEnd
    CFloatField fld_line64A{{this, "fld_line64A"}, 0.0, 0};
    // Line 86B: line 50 divided by line 85; CalculateTillEnd
    CFloatField fld_line64B{{this, "fld_line64B"}, 0.0, 0};
    // Line 86: line 86A times line 86B; CalculateTillEnd
    CFloatField fld_line64{{this, "fld_line64"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 87: line 79 plus line 86; CalculateTillEnd
    CFloatField fld_line65{{this, "fld_line65"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 88: additional taxes available to carry over to later years; CalculateTillEnd
    CFloatField fld_12670{{this, "fld_12670"}, false, 0.0, 12670, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Part 7: minimum tax carryover ---
    // Line 89: minimum tax carryover from the seven previous years; typed
    CFloatField fld_12680{{this, "fld_12680"}, 0.0, 12680};
    // Line 90: tax payable before carryover (Schedule 11 line 19); recalculation from Schedule 11, 0 without
    // it
    CFloatField fld_payableB4Carryover{{this, "fld_payableB4Carryover"}, 0.0, 0};
    // Line 91: investment tax credit of form T2038 (a recapture negative); typed
    CFloatField fld_B4T2038{{this, "fld_B4T2038"}, false, 0.0, 0, false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 92: political contribution tax credit; typed
    CFloatField fld_B4PolCntr{{this, "fld_B4PolCntr"}, 0.0, 0};
    // Line 93: environmental trust tax credit; typed
    CFloatField fld_B4EnvTrst{{this, "fld_B4EnvTrst"}, 0.0, 0};
    // Line 94: federal logging tax credits; typed
    CFloatField fld_B4Logging{{this, "fld_B4Logging"}, 0.0, 0};
    // Line 95: total tax payable before carryover; CalculateMinimumTaxCarryover
    CFloatField fld_TotalTaxB4Carryover{{this, "fld_TotalTaxB4Carryover"}, 0.0, 0};
    // Line 96: line 59 again; CalculateMinimumTaxCarryover
    CFloatField fld_line69{{this, "fld_line69"}, 0.0, 0};
    // Line 97: maximum carryover that can be applied this year; CalculateMinimumTaxCarryover
    CFloatField fld_line70{{this, "fld_line70"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 98, overwrite box: the carryover claimed is the user's own amount, within the maximum
    CBoolField fld_ws_overwrite_line71{{this, "fld_ws_overwrite_line71"}, 0, 0};
    // Line 98: minimum tax carryover applied this year; CalculateMinimumTaxCarryover (the least of
    // lines 89 and 97 and carryoverRoom), or typed within that maximum while the box is ticked
    CFloatField fld_CryOvrApplied{{this, "fld_CryOvrApplied"}, 0.0, 0};
    // Line 99: balance of the carryover (line 89 minus line 98); CalculateMinimumTaxCarryover
    CFloatField fld_line72{{this, "fld_line72"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 100: line 88 again; CalculateMinimumTaxCarryover
    CFloatField fld_line73{{this, "fld_line73"}, 0.0, 0};
    // Line 101: line 99 plus line 100; CalculateMinimumTaxCarryover
    CFloatField fld_line74{{this, "fld_line74"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 102: additional 2018 taxes not applied; typed
    CFloatField fld_12760{{this, "fld_12760"}, 0.0, 12760};
    // Line 103: minimum tax carryover available for next year; CalculateMinimumTaxCarryover
    CFloatField fld_12690{{this, "fld_12690"}, false, 0.0, 12690, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Chart 3: provincial and territorial minimum tax (the trust's own jurisdiction only) ---
    // Newfoundland and Labrador: base (line 88); CalculateProvTax
    CFloatField fld_nl_line66{{this, "fld_nl_line66"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Newfoundland and Labrador: additional minimum tax; CalculateProvTax
    CFloatField fld_nl_amt{{this, "fld_nl_amt"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Nova Scotia: base (line 88); CalculateProvTax
    CFloatField fld_ns_line66{{this, "fld_ns_line66"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Nova Scotia: additional minimum tax; CalculateProvTax
    CFloatField fld_ns_amt{{this, "fld_ns_amt"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // New Brunswick: line 59; CalculateProvTax
    CFloatField fld_nb_line56{{this, "fld_nb_line56"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // New Brunswick: line 74; CalculateProvTax
    CFloatField fld_nb_line57{{this, "fld_nb_line57"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // New Brunswick: line 59 minus line 74, not below 0; CalculateProvTax
    CFloatField fld_nb_1{{this, "fld_nb_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // New Brunswick: additional minimum tax; CalculateProvTax
    CFloatField fld_nb_amt{{this, "fld_nb_amt"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Prince Edward Island: base (line 88); CalculateProvTax
    CFloatField fld_pe_line66{{this, "fld_pe_line66"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Prince Edward Island: additional minimum tax; CalculateProvTax
    CFloatField fld_pe_amt{{this, "fld_pe_amt"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Ontario: additional tax for minimum tax purposes; the Ontario plug-in; CalculateProvTax 0 elsewhere
    CFloatField fld_on_amt{{this, "fld_on_amt"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Manitoba: line 59; CalculateProvTax
    CFloatField fld_mb_line56{{this, "fld_mb_line56"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Manitoba: line 74; CalculateProvTax
    CFloatField fld_mb_line57{{this, "fld_mb_line57"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Manitoba: line 59 minus line 74, not below 0; CalculateProvTax
    CFloatField fld_mb_1{{this, "fld_mb_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Manitoba: additional minimum tax; CalculateProvTax
    CFloatField fld_mb_amt{{this, "fld_mb_amt"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Saskatchewan: line 59; CalculateProvTax
    CFloatField fld_sk_line56{{this, "fld_sk_line56"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Saskatchewan: line 74; CalculateProvTax
    CFloatField fld_sk_line57{{this, "fld_sk_line57"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Saskatchewan: line 59 minus line 74, not below 0; CalculateProvTax
    CFloatField fld_sk_1{{this, "fld_sk_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Saskatchewan: additional minimum tax; CalculateProvTax
    CFloatField fld_sk_amt{{this, "fld_sk_amt"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Alberta: line 59; CalculateProvTax
    CFloatField fld_ab_line56{{this, "fld_ab_line56"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Alberta: line 74; CalculateProvTax
    CFloatField fld_ab_line57{{this, "fld_ab_line57"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Alberta: line 59 minus line 74, not below 0; CalculateProvTax
    CFloatField fld_ab_1{{this, "fld_ab_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Alberta: additional minimum tax; CalculateProvTax
    CFloatField fld_ab_amt{{this, "fld_ab_amt"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // British Columbia: base (line 88); CalculateProvTax
    CFloatField fld_bc_line66{{this, "fld_bc_line66"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // British Columbia: additional minimum tax; CalculateProvTax
    CFloatField fld_bc_amt{{this, "fld_bc_amt"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Nunavut: base (line 88); CalculateProvTax
    CFloatField fld_nu_line66{{this, "fld_nu_line66"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Nunavut: additional minimum tax; CalculateProvTax
    CFloatField fld_nu_amt{{this, "fld_nu_amt"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Northwest Territories: base (line 88); CalculateProvTax
    CFloatField fld_nt_line66{{this, "fld_nt_line66"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Northwest Territories: additional minimum tax; CalculateProvTax
    CFloatField fld_nt_amt{{this, "fld_nt_amt"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Yukon: base (line 88); CalculateProvTax
    CFloatField fld_yk_line66{{this, "fld_yk_line66"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Yukon: additional minimum tax; CalculateProvTax
    CFloatField fld_yk_amt{{this, "fld_yk_amt"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
};
