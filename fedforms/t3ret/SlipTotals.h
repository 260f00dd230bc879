#pragma once

// The totals of the received slips that the recalculation copies into the forms. SumSlipData
// zeroes the record and adds every received slip to it; each slip class adds its boxes where it
// is totalled, and each form step reads the members it needs. An amount of a slip in a foreign
// currency enters in Canadian dollars; a box that the slip shares out by percentage enters with
// the slip's share of it.
struct STRU_SLIPDATA_CALCULATION {
    // Other income reported on the slips (line 19 of the return).
    double otherIncome = 0.0;
    // Income tax deducted at source on the slips.
    double taxDeducted = 0.0;

    // Schedule 1: capital gains (or losses) reported on the T3 slips (line 1100) and on the T5,
    // T5013 and T4PS slips (line 1101).
    double capitalGainsT3 = 0.0;
    double capitalGainsT5T5013T4PS = 0.0;

    // Schedule 9: foreign amounts of the received T3 slips (boxes 24, 25, 33, 34) and their
    // amounts resulting in a cost base adjustment (box 42).
    double t3_box24_total = 0.0;
    double t3_box25_total = 0.0;
    double t3_box33_total = 0.0;
    double t3_box34_total = 0.0;
    double t3_box42_total = 0.0;
    // Schedule 9: foreign income (box 15) and foreign tax paid (box 16) of the received T5 slips.
    double t5_box15_total = 0.0;
    double t5_box16_total = 0.0;
    // Foreign tax credit, from the received T5013 slips: the foreign income of box 135 and, of the
    // slips marked foreign, of box 146, which count as non-business income together with the
    // foreign non-business income tax paid of box 171; the foreign business income tax paid of
    // box 172.
    double t5013_box135_total = 0.0;
    double t5013_box146_foreign_total = 0.0;
    double t5013_box171_total = 0.0;
    double t5013_box172_total = 0.0;

    // Schedule 8, the amounts from tax slips of its lines 1, 2, 5, 7 and 11.
    // Line 1: actual amount of dividends other than eligible dividends (T3 box 23, T5 box 10).
    double sch8_line1_nonEligibleDividends = 0.0;
    // Line 2: actual amount of eligible dividends (T3 box 49, T5 box 24).
    double sch8_line2_eligibleDividends = 0.0;
    // Line 5: other foreign investment income.
    double sch8_line5_otherForeignIncome = 0.0;
    // Line 7: interest from bonds, trust companies and banks.
    double sch8_line7_interest = 0.0;
    // Line 11: other investment income.
    double sch8_line11_otherIncome = 0.0;
    // Line 16, other carrying charges: the two amounts whose sum the line takes when it is larger
    // than what was typed there.
    double sch8_line16_carryingCharges = 0.0;
    double sch8_line16_otherCarryingCharges = 0.0;
};
