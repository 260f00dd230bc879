/*
 * Sets up the SIFT form; both Chart 2 rates save four decimals, so 12.3456 percent is kept whole.
 */
#include "sift/TaxData_CHRTS_SIFT.h"

TaxData_CHRTS_SIFT::TaxData_CHRTS_SIFT()
    : CTaxDataBase01(FORM_SIFT)
{
    fld_rate2.setNDecimalsToSave(4);
    fld_rate3.setNDecimalsToSave(4);
}

TaxData_CHRTS_SIFT::~TaxData_CHRTS_SIFT() = default;

int TaxData_CHRTS_SIFT::Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/)
{
    return 0;
}
