#pragma once

#include "fedforms_global.h"

#include "Fields.h"
#include "TaxDataBase01.h"

// A T4NR slip, statement of non-resident income (slip type 2): three amounts and four texts,
// stored and copied with the return. It has no page, no calculation and no checks, and nothing
// of it enters the slip totals.
class FEDFORMS_EXPORT TaxData_Slip_T4NR : public CSlipTaxDataBase01
{
    Q_OBJECT

public:
    explicit TaxData_Slip_T4NR(ENUMTYPE_FROM from = FROM_RECEIVED_SLIP);
    ~TaxData_Slip_T4NR() override;

    // Gross income
    CFloatField fld_18{{this, "fld_18"}, 0.0, 18};
    // Income tax deducted
    CFloatField fld_22{{this, "fld_22"}, 0.0, 22};
    // Days in Canada, kept as an amount
    CFloatField fld_26{{this, "fld_26"}, 0.0, 26};
    CStringField fld_personName{{this, "fld_personName"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Country of residence
    CStringField fld_country{{this, "fld_country"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_address{{this, "fld_address"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_FreeText{{this, "fld_FreeText"}, 0, "", 200, kFieldFirstArchiveVersion};
};
