#pragma once

// What the statement blocks (the CCA class rows, the CCA detail areas, the vehicle charts) have in
// common: how they enrol their fields into the owning statement, and how they tell a page which of
// their lines the calculation sets.
//
// A block is one member of its statement, declared where its first field stands in the
// statement's field order. It holds its fields by value and, in its constructor, names each one
// (row or vehicle number last: "fld_a_Claim_18") and appends it to the owner's field list in the
// statement's order, so the block's fields take their place among the fields declared around it.
// A block is neither copied nor moved: the owner's list points into it.
//
// A statement declares its blocks among its fields, and runs, writes and rolls them with the free
// functions beside each block:
//
//     CFloatField fld_9933{{this, "fld_9933"}, 0.0, 9933};
//     CcaClassRows m_areaA{this, 0};   // fld_a_1_1 ... fld_a_cca_forprint, extra-row counts at 0
//     CcaPropertyArea m_areaB{this, {"fld_b_", 8, "fld_9925", 9925, kSignedAmount,
//                                    "fld_9925_forprint", kSignedPrintCopy}};
//     ...
//     VehicleCharts m_vehicles{this, {kChartCLimits2025, 13}};
//
//     Calculate01:          fld_exp_9281 = calculateVehicles(m_vehicles);
//                           calculatePropertyArea(m_areaB); ... calculateClassRows(m_areaA);
//     Validate:             classRowsImmediateExpensingMessages(m_areaA, messages);
//     WriteFreeData:        writeStatementLines(lines, {{9925, m_areaB.total, StatementLineRule::Conditional}, ...});
//     ChangeToNewYearData:  rollClassRowsForward(m_areaA); rollPropertyAreaForward(m_areaB); ...
//
// A page binds the block's fields by name like any other; calculatedLines() and overrideLines()
// say which of them it shows read-only and which only while their box is ticked.

#include "Field.h"
#include "FieldBool.h"
#include "FieldFloat.h"
#include "FieldName.h"
#include "TaxDataForm.h"
#include "fedforms_global.h"

#include <string>

class CTaxData_Form;

// A line that the calculation sets only while its box is ticked off: the page lets the user type
// in it only while the box is ticked. A line marked setWhileTicked is the other way round: the
// calculation sets it while the box is ticked (the personal part of the home expenses, computed
// from the rate while "Use percentage" is ticked), and the user types in it only while the box is
// clear.
struct OverrideLine {
    CField *line;
    CBoolField *box;
    bool setWhileTicked = false;
};

namespace statement_block {

// The name of a numbered field: `prefix` (a literal) and the number, "fld_a_Claim_" and 18 giving
// "fld_a_Claim_18". Each is made once for the run and then shared by every statement that names a
// field so, which keeps the making of a statement's hundreds of numbered fields cheap.
FEDFORMS_EXPORT FieldName const &numbered(char const *prefix, int number);

// `prefix` (a literal), the column, "_" and the row: "fld_b_", 3 and 2 give "fld_b_3_2"; made once
// for the run likewise.
FEDFORMS_EXPORT FieldName const &columnName(char const *prefix, int column, int row);

// Names the field and appends it to the owner's field list.
inline void enrol(CTaxData_Form *owner, CField &field, FieldName const &name)
{
    field.m_name = name;
    owner->m_vecFields.push_back(&field);
}

// Additions under the half-year rule count for half in the year's base amount; a CCA rate is at
// most 100 %.
constexpr double kHalfYearFactor = 0.5;
constexpr double kMaxCcaRate = 100.0;

// The clamps of the calculations store the bound exactly, unrounded.
inline void raiseToZero(CFloatField &field)
{
    if (field.m_value < 0)
        field.m_value = 0;
}

inline void capAt(CFloatField &field, double bound)
{
    if (field.m_value > bound)
        field.m_value = bound;
}

} // namespace statement_block
