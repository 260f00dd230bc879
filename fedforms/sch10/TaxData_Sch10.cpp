/*
 * Ties the schedule to its form id; its validation accepts any content.
 */
#include "sch10/TaxData_Sch10.h"

TaxData_Sch10::TaxData_Sch10()
    : CTaxDataBase01(FORM_SCH10)
{
}

TaxData_Sch10::~TaxData_Sch10() = default;

int TaxData_Sch10::Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/)
{
    return 0;
}
