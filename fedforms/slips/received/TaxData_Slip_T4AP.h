#pragma once

#include "fedforms_global.h"

#include "Fields.h"
#include "TaxDataBase01.h"

#include <list>

// A T4A(P) slip, statement of Canada Pension Plan benefits, that the trust received (slip type 4).
// Its amounts are in Canadian dollars and taken in full. Box 20 is the sum of the benefit boxes
// 14 to 19; boxes 21 and 23 are numbers of months.
class FEDFORMS_EXPORT CSlipData_T4AP : public CSlipTaxDataBase01
{
    Q_OBJECT

public:
    explicit CSlipData_T4AP(ENUMTYPE_FROM from = FROM_RECEIVED_SLIP);
    ~CSlipData_T4AP() override;

    // The slip's one page, "Page 1", made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // The title when it is not blank, else the slip base's ("T4A(P) - Untitled").
    void GetDisplayName(CString &name) override;
    // Negative benefits and tax become 0, the months are kept within 0 to 12 and box 20 becomes
    // the sum of boxes 14 to 19. Returns 0.
    int Calculate02() override;
    // The plan must be chosen, and months need the benefit they count. Appends the messages in
    // that order and returns how many.
    int Validate(unsigned char mode, std::list<CString> &messages) override;

    CStringField box_title{{this, "box_title"}, 0, "", 80, 65700};
    // The income is tax-exempt under section 87 of the Indian Act.
    CBoolField box_IsIndian{{this, "box_IsIndian"}, 0, 0, FIELD_ATTR_NONE, 0, 65813};
    // The plan paying the benefit: 0 Canada Pension Plan, 1 Quebec Pension Plan, -1 not answered.
    CIntField box_IsCPP{{this, "box_IsCPP"}, 0, -1, FIELD_ATTR_NONE, 0, 65921};
    // Box 14, retirement benefit
    CFloatField box_14{{this, "box_14"}, 0.0, 14};
    // The retirement benefit is received for the first year.
    CBoolField box_FirstYearRetirement{{this, "box_FirstYearRetirement"}, 0, 0, FIELD_ATTR_NONE, 0, 66008};
    // Boxes 15 to 18: survivor, disability, child and death benefits
    CFloatField box_15{{this, "box_15"}, 0.0, 15};
    CFloatField box_16{{this, "box_16"}, 0.0, 16};
    CFloatField box_17{{this, "box_17"}, 0.0, 17};
    CFloatField box_18{{this, "box_18"}, 0.0, 18};
    // Box 19, post-retirement benefit
    CFloatField box_19{{this, "box_19"}, 0.0, 0, false, 66023, FIELD_ATTR_NONE};
    // Box 20, taxable benefits: the sum of boxes 14 to 19 (Calculate02)
    CFloatField box_20{{this, "box_20"}, 0.0, 20};
    // Retired: read in step from the archives that stored it, never used.
    CBoolFieldNotused box_overwrite_20{{this, "box_overwrite_20"}, 65640, 65695};
    // Box 21, number of months of disability benefit
    CFloatField box_21{{this, "box_21"}, 0.0, 21};
    // Box 22, income tax deducted
    CFloatField box_22{{this, "box_22"}, 0.0, 22};
    // Box 23, number of months of retirement benefit
    CFloatField box_23{{this, "box_23"}, 0.0, 0, false, 66003, FIELD_ATTR_NONE};
};
