#pragma once

#include "fedforms_global.h"

#include "Fields.h"
#include "TaxDataBase01.h"

// A T4RIF slip, statement of income from a registered retirement income fund, that the trust
// received (slip type 7). Its amounts are in Canadian dollars and taken in full. Box 22, other
// income or deductions, may be negative; every other amount is corrected to 0 when negative.
class FEDFORMS_EXPORT TaxData_Slip_T4RIF : public CSlipTaxDataBase01
{
    Q_OBJECT

public:
    explicit TaxData_Slip_T4RIF(ENUMTYPE_FROM from = FROM_RECEIVED_SLIP);
    ~TaxData_Slip_T4RIF() override;

    // The slip's one page, "Page 1", made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // The title when it is not blank, else the slip base's ("T4RIF - Untitled").
    void GetDisplayName(CString &name) override;

    CStringField box_title{{this, "box_title"}, 0, "", 80, kFieldFirstArchiveVersion};
    // The income comes from a deceased spouse's fund.
    CBoolField box_spousedeath{{this, "box_spousedeath"}, 0, 0};
    // The income comes from a deceased annuitant's fund.
    CBoolField box_deathRRIF{{this, "box_deathRRIF"}, 0, 0};
    // Box 16, taxable amounts
    CFloatField box_16{{this, "box_16"}, 0.0, 16};
    // Box 18, amounts deemed received on death
    CFloatField box_18{{this, "box_18"}, 0.0, 18};
    // Box 20, amounts deemed received on deregistration
    CFloatField box_20{{this, "box_20"}, 0.0, 20};
    // Box 22, other income or deductions (signed)
    CFloatField box_22{{this, "box_22"}, false, 0.0, 22, false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Box 24, excess amount
    CFloatField box_24{{this, "box_24"}, 0.0, 24};
    // Box 26, kept as stored; not shown
    CIntField box_26{{this, "box_26"}, 26, -1, FIELD_ATTR_NONE};
    // Box 28, income tax deducted
    CFloatField box_28{{this, "box_28"}, 0.0, 28};
    // Box 37, advanced life deferred annuity purchase
    CFloatField box_37{{this, "box_37"}, 0.0, 37};
    // Box 36, kept as stored; not shown
    CFloatField box_36{{this, "box_36"}, 0.0, 36};
};
