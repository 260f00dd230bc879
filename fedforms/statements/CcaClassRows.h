#pragma once

#include "fedforms_global.h"

#include "statements/CcaClassTable.h"
#include "statements/StatementBlock.h"

#include "CString.h"
#include "Fields.h"

#include <array>
#include <list>
#include <vector>

class CTaxData_Form;

// One class row of Area A, the capital cost allowance (CCA) claim by class. The members carry the
// names of the row's fields without the row number: fld_a_Claim is "fld_a_Claim_"N of row N.
// DIEP is designated immediate expensing property, AIIP accelerated investment incentive property
// (and zero-emission vehicles), UCC undepreciated capital cost.
struct FEDFORMS_EXPORT CcaClassRow {
    // First block: ten amounts.
    CFloatField fld_a_1{true, 0.0, 0, false, FIELD_ATTR_KEEP_AMOUNT, 0, kFieldFirstArchiveVersion}; // class
    CFloatField fld_a_UCC1{0.0, 0};               // col. 2, UCC at the start of the year
    CFloatField fld_a_Add{0.0, 0};                // col. 3, additions
    CFloatField fld_a_AddDiep{0.0, 0};            // DIEP part of the additions; capped
    CFloatField fld_a_Disp{0.0, 0};               // col. 5, proceeds of dispositions
    CFloatField fld_a_DispDiep{0.0, 0};           // DIEP part of the dispositions; capped
    CFloatField fld_a_UCC2{0.0, 0};               // col. 6, UCC after additions and dispositions
    CFloatField fld_a_UCCDiep{0.0, 0};            // net DIEP additions
    CFloatField fld_a_ImmExpDiep{0.0, 0};         // immediate expensing; capped
    CFloatField fld_a_AddAfterImmExpDiep{0.0, 0}; // additions left after immediate expensing
    // Second block: eleven fields.
    CFloatField fld_a_AdditionAIIP{0.0, 0};       // col. 4, AIIP additions; capped
    CFloatField fld_a_UCCAfterDiep{0.0, 0};       // UCC after immediate expensing
    CFloatField fld_a_DispReduceAIIP{0.0, 0};     // col. 7
    CFloatField fld_a_AdjAIIP{0.0, 0};            // col. 8, entered (its factor depends on the class)
    CFloatField fld_a_AdjHalfY{0.0, 0};           // col. 9, half-year adjustment
    CFloatField fld_a_BaseAmt{0.0, 0};            // col. 10, base amount
    CBoolField fld_ws_rate_overwrite{0, 0};       // keep the typed rate
    CPercentField fld_a_Rate{0.0, 0, false, kFieldFirstArchiveVersion}; // col. 11, rate in percent
    CBoolField fld_ws_claim_overwrite{0, 0};      // keep the typed claim (no more than the maximum)
    CFloatField fld_a_Claim{0.0, 0};              // col. 12, CCA for the year
    CFloatField fld_a_End{0.0, 0};                // col. 13, UCC at the end of the year
};

// Area A of the business, farming and fishing statements: eighteen class rows of 21 fields, then
// fld_extra_cca, fld_extra_cca_count, fld_cca_usehome, fld_a_cca and fld_a_cca_forprint.
//
// Field order: the first block (fld_a_1_N to fld_a_AddAfterImmExpDiep_N) of rows 1 to 18, then the
// second block (fld_a_AdditionAIIP_N to fld_a_End_N) of rows 1 to 18, then the five totals. The
// constructor also registers the 72 former names of the rows: fld_a_2_N, fld_a_3_N, fld_a_10_N
// and fld_a_8_N for the opening UCC, the additions, the closing UCC and the rate.
class FEDFORMS_EXPORT CcaClassRows
{
public:
    static constexpr int kRows = 18;
    // A stored count of extra rows beyond this comes from a damaged file: it builds no row.
    static constexpr int kMaxExtraRows = 100;

    // `extraRowsValue` is the value fld_extra_cca and fld_extra_cca_count start with.
    explicit CcaClassRows(CTaxData_Form *owner, int extraRowsValue = -1);

    CcaClassRows(CcaClassRows const &) = delete;
    CcaClassRows &operator=(CcaClassRows const &) = delete;

    // Row n, 1 to 18.
    CcaClassRow &row(int n) { return rows[n - 1]; }
    CcaClassRow const &row(int n) const { return rows[n - 1]; }

    // The fields a calculation sets on every run: a page shows them read-only.
    std::vector<CField *> calculatedLines();
    // The rate and the claim of each row, which the user types only with their boxes ticked.
    std::vector<OverrideLine> overrideLines();

    // The extra rows of the business statement: after its form body is read or written, the
    // statement holds as many default rows as fld_extra_cca_count says, and fld_extra_cca is 1.
    // A count of 0 or less, or above kMaxExtraRows, builds no row (the rows held stay) and sets
    // fld_extra_cca to 0.
    void rebuildExtraRows();
    // Drops the extra rows and sets fld_extra_cca_count to 0.
    void freeExtraRows();

    std::array<CcaClassRow, kRows> rows;
    CIntField fld_extra_cca;
    CIntField fld_extra_cca_count;
    CFloatField fld_cca_usehome{0.0, 0}; // personal part and business-use-of-home CCA; capped
    CFloatField fld_a_cca{0.0, 0};       // total claim less fld_cca_usehome
    CFloatField fld_a_cca_forprint{0.0, 0};
    std::vector<CCCAClassTable> extraRows;
};

// The claim of every row and the total: the DIEP, immediate-expensing and AIIP parts capped, UCC
// after additions and dispositions, the rate from the class table unless typed (at most 100), the
// half-year adjustment (none for class 52), the base amount, the claim (the maximum, or a typed
// claim up to it) and the closing UCC; then fld_cca_usehome capped at the total of the claims and
// fld_a_cca. Immediate expensing comes out of the UCC and counts in the total claim.
FEDFORMS_EXPORT void calculateClassRows(CcaClassRows &area);

// Appends "Immediate expensing (Area A, row N) cannot be claimed by a trust" for every row with
// immediate expensing; returns the number of messages appended.
FEDFORMS_EXPORT int classRowsImmediateExpensingMessages(CcaClassRows const &area,
                                                        std::list<CString> &messages);
