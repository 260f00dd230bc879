/*
 * Creates the form under its id; validation accepts any input.
 */
#include "t2000/TaxData_T2000.h"

TaxData_T2000::TaxData_T2000()
    : CTaxDataBase01(FORM_T2000)
{
}

TaxData_T2000::~TaxData_T2000() = default;

int TaxData_T2000::Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/)
{
    return 0;
}
