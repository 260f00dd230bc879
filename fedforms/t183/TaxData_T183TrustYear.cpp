// Form T183 Trust carried into the next tax year.
#include "t183/TaxData_T183Trust.h"

namespace {

// An authorisation that expired in this year or before is not carried forward.
constexpr int kLastDroppedExpiryYear = 2000;

} // namespace

void TaxData_T183Trust::ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param)
{
    const QDate expiry = fld_expirydate.IsValid() ? fld_expirydate.m_value : QDate();
    CTaxDataBase01::ChangeToNewYearData(param);

    // The authorisation runs exactly one year further, whether or not the values are kept; a
    // 29 February becomes the 28th in a year without one.
    fld_expirydate.m_value = expiry.isValid() && expiry.year() > kLastDroppedExpiryYear ? expiry.addYears(1) : QDate();

    // The control number, the signature and its request belong to last year's filing: a request
    // id kept would let the status query mark this year's unsigned form as signed.
    fld_controlnum.m_value.Empty();
    fld_ws_ESignedReturnReqID.m_value.Empty();
    fld_ws_bESigned.m_value = 0;
    fld_ws_ESignedDate.m_value.setDate(QDate());
}
