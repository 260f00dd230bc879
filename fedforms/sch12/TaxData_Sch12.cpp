#include "sch12/TaxData_Sch12.h"

TaxData_Sch12::TaxData_Sch12()
    : CTaxDataBase01(FORM_SCH12)
{
    // The carryover claim of line 98 was stored under the name of its old line number.
    addFieldOldName("fld_CryOvrApplied", "fld_line71");
}

TaxData_Sch12::~TaxData_Sch12() = default;

int TaxData_Sch12::Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/)
{
    return 0;
}
