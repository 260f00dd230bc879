/*
 * Registers the form's id with the base class; validation inspects no field.
 */
#include "t1098/TaxData_T1098.h"

TaxData_T1098::TaxData_T1098()
    : CTaxDataBase01(FORM_T1098)
{
}

TaxData_T1098::~TaxData_T1098() = default;

int TaxData_T1098::Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/)
{
    return 0;
}

