#include "TaxData_TaxNote.h"

#include <string>

TaxData_TaxNote::TaxData_TaxNote()
    : CTaxData_Form(FORM_NA, FROM_FORM)
{
    addField(box_name, "box_name");
    for (int row = 1; row <= kRows; ++row) {
        const std::string number = std::to_string(row);
        addField(box_spec[row - 1], ("box_spec_" + number).c_str());
        addField(box_amount[row - 1], ("box_" + number).c_str());
    }
    addField(box_16, "box_16");
}

TaxData_TaxNote::~TaxData_TaxNote() = default;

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
    for (CFloatField const &amount : box_amount)
        total += amount.m_value;
    box_16 = total;
    return 0;
}
