/*
 * Binds the schedule to its form id and supplies a validation that accepts everything.
 */
#include "sch4/TaxData_Sch4.h"

TaxData_Sch4::TaxData_Sch4()
    : CTaxDataBase01(FORM_SCH4)
{
}

TaxData_Sch4::~TaxData_Sch4() = default;

int TaxData_Sch4::Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/)
{
    return 0;
}
