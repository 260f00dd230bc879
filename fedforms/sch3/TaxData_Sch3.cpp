/*
 * Constructs Schedule 3 under its form identifier and validates without any checks.
 */
#include "sch3/TaxData_Sch3.h"

TaxData_Sch3::TaxData_Sch3()
    : CTaxDataBase01(FORM_SCH3)
{
}

TaxData_Sch3::~TaxData_Sch3() = default;

int TaxData_Sch3::Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/)
{
    return 0;
}
