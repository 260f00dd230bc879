/*
 * Ties the class to FORM_SCH1A and lets every entry pass validation.
 */
#include "sch1a/TaxData_Sch1A.h"

TaxData_Sch1A::TaxData_Sch1A()
    : CTaxDataBase01(FORM_SCH1A)
{
}

TaxData_Sch1A::~TaxData_Sch1A() = default;

int TaxData_Sch1A::Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/)
{
    return 0;
}
