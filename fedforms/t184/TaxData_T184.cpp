/*
 * Constructs the form under FORM_T184; its validation reports nothing, whatever the fields hold.
 */
#include "t184/TaxData_T184.h"

TaxData_T184::TaxData_T184()
    : CTaxDataBase01(FORM_T184)
{
}

TaxData_T184::~TaxData_T184() = default;

int TaxData_T184::Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/)
{
    return 0;
}
