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

#include "Field.h"
#include "FieldBool.h"
#include "FieldFloat.h"

#include <string>

class CTaxData_Form;

// A line that the calculation sets only while its box is ticked off: the page lets the user type
// in it only while the box is ticked.
struct OverrideLine {
    CField *line;
    CBoolField *box;
};

namespace statement_block {

// "fld_a_Claim_" and 18 give "fld_a_Claim_18".
inline std::string numbered(char const *prefix, int number)
{
    return prefix + std::to_string(number);
}

// Names the field and appends it to the owner's field list.
inline void enrol(CTaxData_Form *owner, CField &field, std::string const &name)
{
    FieldSlot(owner, name.c_str()).enrol(field);
}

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
