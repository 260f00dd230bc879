/*
 * Constructs the form under its fixed form id and gives validation nothing to report.
 */
#include "ftc/TaxData_ForeignTaxCredit.h"

TaxData_ForeignTaxCredit::TaxData_ForeignTaxCredit()
    : CTaxDataBase01(FORM_FFT)
{
}

TaxData_ForeignTaxCredit::~TaxData_ForeignTaxCredit() = default;

int TaxData_ForeignTaxCredit::Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/)
{
    return 0;
}
