/*
 * Backs a note of numbered rows with two tables of member pointers, which turn a row number into
 * its description or amount field. Calculate02 walks the amount table for the total, while rowSpec
 * and rowAmount index the tables directly. A new row needs its fields, an entry in both tables and
 * a larger kRows.
 */
#include "TaxData_TaxNote.h"

#include "PageMakers.h"

#include "notes/TaxForm_TaxNote_tab1.h"

#include "ui_TaxForm_TaxNote_tab1.h"

namespace {

using Spec = CStringField TaxData_TaxNote::*;
using Amount = CFloatField TaxData_TaxNote::*;

// Entry i belongs to row i + 1, so the order must follow the field numbers; an entry left out
// would leave a null member pointer at the end.
const Spec kSpecs[TaxData_TaxNote::kRows] = {
    &TaxData_TaxNote::box_spec_1,  &TaxData_TaxNote::box_spec_2,  &TaxData_TaxNote::box_spec_3,
    &TaxData_TaxNote::box_spec_4,  &TaxData_TaxNote::box_spec_5,  &TaxData_TaxNote::box_spec_6,
    &TaxData_TaxNote::box_spec_7,  &TaxData_TaxNote::box_spec_8,  &TaxData_TaxNote::box_spec_9,
    &TaxData_TaxNote::box_spec_10, &TaxData_TaxNote::box_spec_11, &TaxData_TaxNote::box_spec_12,
    &TaxData_TaxNote::box_spec_13, &TaxData_TaxNote::box_spec_14, &TaxData_TaxNote::box_spec_15};

const Amount kAmounts[TaxData_TaxNote::kRows] = {
    &TaxData_TaxNote::box_1,  &TaxData_TaxNote::box_2,  &TaxData_TaxNote::box_3,  &TaxData_TaxNote::box_4,
    &TaxData_TaxNote::box_5,  &TaxData_TaxNote::box_6,  &TaxData_TaxNote::box_7,  &TaxData_TaxNote::box_8,
    &TaxData_TaxNote::box_9,  &TaxData_TaxNote::box_10, &TaxData_TaxNote::box_11, &TaxData_TaxNote::box_12,
    &TaxData_TaxNote::box_13, &TaxData_TaxNote::box_14, &TaxData_TaxNote::box_15};

} // namespace

TaxData_TaxNote::TaxData_TaxNote()
    : CTaxData_Form(FORM_NA, FROM_FORM)
{
}

TaxData_TaxNote::~TaxData_TaxNote() = default;

bool TaxData_TaxNote::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_TaxNote_tab1>(1, this);
    return true;
}

void TaxData_TaxNote::GetDisplayName(CString &name)
{
    name = "Note - ";
    if (box_name.IsEmptyIfRemoveBlank())
        name.m_str += QStringLiteral("un-named");
    else
        name.m_str += box_name.m_value.m_str;
}

int TaxData_TaxNote::Calculate02()
{
    double total = 0.0;
    for (Amount amount : kAmounts)
        total += (this->*amount).m_value;
    // Negative rows lower the total: 100 and -30 give 70.
    box_16 = total;
    return 0;
}

CStringField &TaxData_TaxNote::rowSpec(int row)
{
    // The row must be 1 to 15: row 1 reads entry 0, row 15 entry 14.
    return this->*kSpecs[row - 1];
}

CFloatField &TaxData_TaxNote::rowAmount(int row)
{
    return this->*kAmounts[row - 1];
}
