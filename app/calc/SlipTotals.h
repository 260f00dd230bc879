#pragma once

// The totals of the received slips that the recalculation copies into the forms. SumSlipData
// zeroes the record and adds every received slip to it; each slip class adds its boxes where it
// is totalled, and each form step reads the members it needs.
struct STRU_SLIPDATA_CALCULATION {
    // Other income reported on the slips (line 19 of the return).
    double otherIncome = 0.0;
    // Income tax deducted at source on the slips.
    double taxDeducted = 0.0;
};
