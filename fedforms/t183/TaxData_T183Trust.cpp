/*
 * Builds the control number, hands out sequence numbers and writes the form's part of the filing
 * JSON. The JSON takes its control number from getDCN, so both always agree. Optional keys are
 * left out, not written empty.
 */
#include "t183/TaxData_T183Trust.h"

#include "DateUtils.h"
#include "JsonWriters.h"

#include <QLocale>
#include <nlohmann/json.hpp>

TaxData_T183Trust::TaxData_T183Trust()
    : CTaxDataBase01(FORM_T183TRUST)
{
}

TaxData_T183Trust::~TaxData_T183Trust() = default;

void TaxData_T183Trust::getDCN(CString &dcn) const
{
    // A shorter number is not padded: "AB1" gives "25AB1".
    dcn = CString(QStringLiteral("25") + fld_controlnum.m_value.m_str.left(6));
}

int TaxData_T183Trust::takeDcnSequence()
{
    constexpr int kLastSequence = 999;
    // A counter outside 1 to 999 restarts at 1. At 999 the call returns 999 and stores 1.
    const int sequence = m_dcnSequence >= 1 && m_dcnSequence <= kLastSequence ? m_dcnSequence : 1;
    m_dcnSequence = sequence == kLastSequence ? 1 : sequence + 1;
    return sequence;
}

void TaxData_T183Trust::toJsonProfData(unsigned char /*mode*/, nlohmann::ordered_json &profData) const
{
    auto contactCode = [](int method) {
        return method == 0 ? "CONTACT_EFILER_BY_MAIL" : "CONTACT_WITH_CLIENT";
    };
    CString dcn;
    getDCN(dcn);
    profData["taxPreparerReturnControlNumber"] = dcn.m_str.toStdString();
    profData["taxPreparerAuthorizationIndicator"] = fld_represent.m_value != 0;
    // The expiry date is written only with an authorisation in force on the form.
    if (fld_represent.m_value != 0)
        JsonDateField(profData, "taxPreparerAuthorizationExpiryDate", fld_expirydate, DATEFMT_YYYY_MM_DD);
    profData["taxPreparerPreAssessmentReviewContactCode"] = contactCode(fld_contactmethod.m_value);
    profData["taxPreparerPostAssessmentReviewContactCode"] = contactCode(fld_contactmethod_post.m_value);
    if (!fld_RepID.IsEmptyIfRemoveBlank())
        profData["representativeId"] = fld_RepID.m_value.m_str.toStdString();

    nlohmann::ordered_json signature = nlohmann::ordered_json::object();
    bool const signedElectronically = fld_ws_bESigned.m_value != 0;
    signature["t183ElectronicSignatureIndicator"] = signedElectronically;
    // An unsigned form still gets the block, holding just the false indicator.
    if (signedElectronically) {
        // The C locale keeps digits and separators independent of the user's regional settings.
        signature["t183ElectronicSignatureDate"] =
            QLocale::c().toString(fld_ws_ESignedDate.m_value.date(), QStringLiteral("yyyy-MM-dd")).toStdString();
        signature["t183ElectronicSignatureTime"] =
            QLocale::c().toString(fld_ws_ESignedDate.m_value.time(), QStringLiteral("HH:mm:ss")).toStdString();
    }
    profData["t183ElectronicSignature"] = signature;
}
