#pragma once

#include "fedforms_global.h"

#include "statements/StatementBlock.h"

#include "Fields.h"

#include <optional>
#include <vector>

class CTaxData_Form;

// The settings of an amount that differ between statements.
struct StatementAmountKind {
    bool mayBeNegative = false; // the field's correction keeps a negative value
    unsigned int firstVersion = kFieldFirstArchiveVersion;
};

// A total that may be negative, and its copy for printing, which archives hold from 0x10184 on.
constexpr StatementAmountKind kSignedAmount{true, kFieldFirstArchiveVersion};
constexpr StatementAmountKind kSignedPrintCopy{true, 0x10184};

// What a statement says of one of its CCA detail areas (additions or dispositions of equipment or
// buildings).
struct CcaPropertyAreaSpec {
    char const *prefix;        // "fld_b_": the fields are the prefix, the column, "_" and the row
    int rows;                  // 4 or 8
    char const *totalName;     // "fld_9925"
    int lineCode;              // 9925
    StatementAmountKind total;
    char const *printCopyName; // "fld_9925_forprint", or null when the statement keeps no copy
    StatementAmountKind printCopy;
};

// One row of a detail area: five columns, fields prefix + column + "_" + row.
struct FEDFORMS_EXPORT CcaPropertyRow {
    CFloatField classNumber{0.0, 0};         // column 1
    CStringField details{0, "", 80, kFieldFirstArchiveVersion}; // column 2
    CFloatField amount{0.0, 0};              // column 3: total cost, or proceeds of dispositions
    CFloatField personalPart{0.0, 0};        // column 4
    CFloatField businessPart{0.0, 0};        // column 5 = column 3 - column 4
};

// One CCA detail area: its rows row by row, then its total under its line code, then the total's
// copy for printing when the statement keeps one.
class FEDFORMS_EXPORT CcaPropertyArea
{
public:
    CcaPropertyArea(CTaxData_Form *owner, CcaPropertyAreaSpec const &spec);

    CcaPropertyArea(CcaPropertyArea const &) = delete;
    CcaPropertyArea &operator=(CcaPropertyArea const &) = delete;

    // Row n, from 1.
    CcaPropertyRow &row(int n) { return rows[static_cast<std::size_t>(n - 1)]; }
    CcaPropertyRow const &row(int n) const { return rows[static_cast<std::size_t>(n - 1)]; }

    // The fields the calculation sets on every run: a page shows them read-only.
    std::vector<CField *> calculatedLines();

    std::vector<CcaPropertyRow> rows;
    CFloatField total;
    std::optional<CFloatField> printCopy;
};

// The business part of every row (column 3 less column 4, which may be negative and counts with
// its sign), their total and its print copy.
FEDFORMS_EXPORT void calculatePropertyArea(CcaPropertyArea &area);
