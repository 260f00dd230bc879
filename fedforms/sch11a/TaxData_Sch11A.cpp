/*
 * Ties the schedule to its form id; validation reports nothing and returns 0.
 */
#include "sch11a/TaxData_Sch11A.h"

TaxData_Sch11A::TaxData_Sch11A()
    : CTaxDataBase01(FORM_SCH11A)
{
}

TaxData_Sch11A::~TaxData_Sch11A() = default;

int TaxData_Sch11A::Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/)
{
    return 0;
}
