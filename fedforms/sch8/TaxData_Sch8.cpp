#include "sch8/TaxData_Sch8.h"

TaxData_Sch8::TaxData_Sch8()
    : CTaxDataBase01(FORM_SCH8)
{
    // Names the other amounts had before the slip amounts were kept apart.
    addFieldOldName("fld_ws_interest_other", "fld_Bonds");
    addFieldOldName("fld_ws_OtherFrgnInvInc_other", "fld_OtherFrgnInvInc");
    addFieldOldName("fld_ws_OtherOther_1", "fld_OtherOther");
}

TaxData_Sch8::~TaxData_Sch8() = default;

int TaxData_Sch8::Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/)
{
    return 0;
}
