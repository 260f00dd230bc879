#pragma once

#include "fedforms_global.h"

#include "Fields.h"
#include "WSBaseData.h"

class CTaxData_Form;

// The income worksheet behind a business statement's gross sales (or its gross professional
// fees): the business or commission income, which the statement's calculation copies into its
// line, and three amounts kept for the preparer's records (income with tax withheld, 53450; the
// RRSP earned income calculation, 55070, which may be negative; a tax shelter loss or deduction,
// 67650), which no calculation or filing line reads.
//
// A statement holds two, one for business and one for professional income, each stored in the
// statement's body under its name prefix: "fld_ws_busi_sales_fld_ws_a".
class FEDFORMS_EXPORT DataWST2125Busi : public CWSBaseData
{
public:
    DataWST2125Busi() = default;
    // A record of the statement: named by the prefix and appended to the statement's worksheet
    // records at this point of its declarations.
    DataWST2125Busi(CTaxData_Form *owner, char const *namePrefix);

    CFloatField fld_ws_a{{this, "fld_ws_a"}, 0.0, 0};
    CFloatField fld_ws_5345{{this, "fld_ws_5345"}, 0.0, 0};
    CFloatField fld_ws_5507{{this, "fld_ws_5507"}, false, 0.0, 0, false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_ws_6765{{this, "fld_ws_6765"}, 0.0, 0};
};
