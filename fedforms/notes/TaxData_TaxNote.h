#pragma once

#include "fedforms_global.h"

#include "Fields.h"
#include "TaxDataForm.h"

// A tax note: a free list the user attaches to a return, a name and up to fifteen described
// amounts with their total. It is no government form (form id 0); the return document keeps notes
// in a list of their own under integer ids and stores them like form bodies.
class FEDFORMS_EXPORT TaxData_TaxNote : public CTaxData_Form
{
    Q_OBJECT

public:
    static constexpr int kRows = 15;

    TaxData_TaxNote();
    ~TaxData_TaxNote() override;

    // "Note - " and the note's name, or "Note - un-named" when the name is empty or blank.
    void GetDisplayName(CString &name) override;
    // Sets box_16 to the total of box_1 to box_15; returns 0.
    int Calculate02() override;

    CStringField box_name{"", 80};
    // Row i (1-15) is box_spec[i - 1] (its description) and box_amount[i - 1] (its amount).
    CStringField box_spec[kRows]{{"", 80}, {"", 80}, {"", 80}, {"", 80}, {"", 80},
                                 {"", 80}, {"", 80}, {"", 80}, {"", 80}, {"", 80},
                                 {"", 80}, {"", 80}, {"", 80}, {"", 80}, {"", 80}};
    CFloatField box_amount[kRows]{{0.0, 0}, {0.0, 0}, {0.0, 0}, {0.0, 0}, {0.0, 0},
                                  {0.0, 0}, {0.0, 0}, {0.0, 0}, {0.0, 0}, {0.0, 0},
                                  {0.0, 0}, {0.0, 0}, {0.0, 0}, {0.0, 0}, {0.0, 0}};
    // The total; rows may be negative, so the total may be too.
    CFloatField box_16{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
};
