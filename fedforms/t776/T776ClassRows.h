#pragma once

#include "fedforms_global.h"

#include "statements/StatementBlock.h"

#include "Fields.h"

#include <array>
#include <vector>

class CTaxData_Form;

// One class row of the rental statement's Area A. The members carry the names of the row's fields
// without the row number: fld_a_9 is "fld_a_9_"N of row N. AIIP is accelerated investment
// incentive property (and zero-emission vehicles), UCC undepreciated capital cost.
struct FEDFORMS_EXPORT RentalClassRow {
    CFloatField fld_a_1{true, 0.0, 0, false, FIELD_ATTR_KEEP_AMOUNT, 0, kFieldFirstArchiveVersion}; // col. 1, class
    CFloatField fld_a_2{0.0, 0};              // col. 2, UCC at the start of the year
    CFloatField fld_a_3{0.0, 0};              // col. 3, additions
    CFloatField fld_a_AdditionAIIP{0.0, 0};   // col. 4, AIIP part of the additions; capped
    CFloatField fld_a_4{0.0, 0};              // col. 5, proceeds of dispositions
    CFloatField fld_a_5{0.0, 0};              // col. 6, UCC after additions and dispositions
    CFloatField fld_a_DispReduceAIIP{0.0, 0}; // col. 7, shown only
    CFloatField fld_a_AdjAIIP{0.0, 0};        // col. 8, entered
    CFloatField fld_a_6{0.0, 0};              // col. 9, half-year adjustment
    CFloatField fld_a_7{0.0, 0};              // col. 10, base amount
    CPercentField fld_a_8{0.0, 0, false, kFieldFirstArchiveVersion}; // col. 11, rate in percent
    CBoolField fld_ws_rate_overwrite{0, 0};   // keep the typed rate
    CFloatField fld_a_9{0.0, 0};              // col. 12, CCA for the year
    CFloatField fld_a_10{0.0, 0};             // col. 13, UCC at the end of the year
};

// Area A of the rental statement: the "overwrite" box of the claims, eleven class rows of fourteen
// fields stored row by row, then fld_extra_cca, fld_extra_cca_count, fld_cca_usehome, fld_a_cca,
// fld_a_cca_forprint and fld_dontapplycownerpcnt.
class FEDFORMS_EXPORT RentalClassRows
{
public:
    static constexpr int kRows = 11;

    explicit RentalClassRows(CTaxData_Form *owner);

    RentalClassRows(RentalClassRows const &) = delete;
    RentalClassRows &operator=(RentalClassRows const &) = delete;

    // Row n, 1 to 11.
    RentalClassRow &row(int n) { return rows[static_cast<std::size_t>(n - 1)]; }
    RentalClassRow const &row(int n) const { return rows[static_cast<std::size_t>(n - 1)]; }

    // The fields the calculation sets on every run: a page shows them read-only.
    std::vector<CField *> calculatedLines();
    // Each row's rate, typed only with its box ticked, and each row's claim, typed only while
    // fld_CCA_overwrite is ticked.
    std::vector<OverrideLine> overrideLines();

    // The claims of col. 12 are typed (no more than the maximum).
    CBoolField fld_CCA_overwrite{0, 0};
    std::array<RentalClassRow, kRows> rows;
    CIntField fld_extra_cca{-1, FIELD_ATTR_NONE};
    CIntField fld_extra_cca_count{-1, FIELD_ATTR_NONE};
    CFloatField fld_cca_usehome{0.0, 0}; // personal part and business-use-of-home CCA; capped
    // Total claim less fld_cca_usehome
    CFloatField fld_a_cca{true, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_a_cca_forprint{0.0, 0};
    // The co-owner's line 9936 is the whole claim rather than the trust's percentage of it.
    CBoolField fld_dontapplycownerpcnt{0, 0};
};

// Every row (col. 4 capped at col. 3, UCC after additions and dispositions, the rate from the class
// table unless typed or unknown, at most 100, col. 7, the half-year adjustment (none for class 52),
// the base amount, the claim: the maximum, or a typed claim up to it, and the closing UCC); a row
// whose col. 6 is negative claims nothing and is recaptured. Then fld_cca_usehome capped at the
// total of the claims and fld_a_cca. Every line it works out is marked as the recalculation's
// (setByRecalc), so that a page shows it read-only. Returns the recaptured total.
FEDFORMS_EXPORT double calculateRentalClassRows(RentalClassRows &area);

// Into the next year: each row's opening UCC takes last year's closing UCC unrounded, and the
// year's capital movements are cleared, which would otherwise count again: additions, their AIIP
// part, proceeds, col. 8, and typed claims (with their box, so the new year starts from the
// maximum). Class numbers and rates stay.
FEDFORMS_EXPORT void rollRentalClassRowsForward(RentalClassRows &area);
