/*
 * Gives the schedule its form id; its validation returns 0 whatever the fields hold.
 */
#include "sch9/TaxData_Sch9.h"

#include "t3ret/TaxData_T3Ret.h"

TaxData_Sch9::TaxData_Sch9()
    : CTaxDataBase01(FORM_SCH9)
{
}

TaxData_Sch9::~TaxData_Sch9() = default;

int TaxData_Sch9::Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/)
{
    return 0;
}
