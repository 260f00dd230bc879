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

    // One page, page number 1, made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // "Note - " and the note's name, or "Note - un-named" when the name is empty or blank.
    void GetDisplayName(CString &name) override;
    // Sets box_16 to the total of box_1 to box_15; returns 0.
    int Calculate02() override;

    // Row 1..15: its description (box_spec_<row>), then its amount (box_<row>); rowSpec and
    // rowAmount reach them by number.
    CStringField &rowSpec(int row);
    CFloatField &rowAmount(int row);

    CStringField box_name{{this, "box_name"}, "", 80};
    CStringField box_spec_1{{this, "box_spec_1"}, "", 80};
    CFloatField box_1{{this, "box_1"}, 0.0, 0};
    CStringField box_spec_2{{this, "box_spec_2"}, "", 80};
    CFloatField box_2{{this, "box_2"}, 0.0, 0};
    CStringField box_spec_3{{this, "box_spec_3"}, "", 80};
    CFloatField box_3{{this, "box_3"}, 0.0, 0};
    CStringField box_spec_4{{this, "box_spec_4"}, "", 80};
    CFloatField box_4{{this, "box_4"}, 0.0, 0};
    CStringField box_spec_5{{this, "box_spec_5"}, "", 80};
    CFloatField box_5{{this, "box_5"}, 0.0, 0};
    CStringField box_spec_6{{this, "box_spec_6"}, "", 80};
    CFloatField box_6{{this, "box_6"}, 0.0, 0};
    CStringField box_spec_7{{this, "box_spec_7"}, "", 80};
    CFloatField box_7{{this, "box_7"}, 0.0, 0};
    CStringField box_spec_8{{this, "box_spec_8"}, "", 80};
    CFloatField box_8{{this, "box_8"}, 0.0, 0};
    CStringField box_spec_9{{this, "box_spec_9"}, "", 80};
    CFloatField box_9{{this, "box_9"}, 0.0, 0};
    CStringField box_spec_10{{this, "box_spec_10"}, "", 80};
    CFloatField box_10{{this, "box_10"}, 0.0, 0};
    CStringField box_spec_11{{this, "box_spec_11"}, "", 80};
    CFloatField box_11{{this, "box_11"}, 0.0, 0};
    CStringField box_spec_12{{this, "box_spec_12"}, "", 80};
    CFloatField box_12{{this, "box_12"}, 0.0, 0};
    CStringField box_spec_13{{this, "box_spec_13"}, "", 80};
    CFloatField box_13{{this, "box_13"}, 0.0, 0};
    CStringField box_spec_14{{this, "box_spec_14"}, "", 80};
    CFloatField box_14{{this, "box_14"}, 0.0, 0};
    CStringField box_spec_15{{this, "box_spec_15"}, "", 80};
    CFloatField box_15{{this, "box_15"}, 0.0, 0};
    // The total; rows may be negative, so the total may be too.
    CFloatField box_16{{this, "box_16"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
};
