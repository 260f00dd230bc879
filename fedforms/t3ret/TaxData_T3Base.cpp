/*
 * Holds what the trust returns share: the filing status, the hand-over of name, number and trustee
 * to the T183 form, and defaults for the JSON and result hooks. A derived return overrides the
 * hooks it needs and calls the copy helpers with its own fields. The status fields are written by
 * setCIFStatus and reset for a new year by ChangeToNewYearData.
 */
#include "t3ret/TaxData_T3Base.h"

#include "t3ret/T3JsonText.h"

#include "t183/TaxData_T183Trust.h"

#include "DateUtils.h"

#include <nlohmann/json.hpp>

TaxData_T3Base::TaxData_T3Base(ENUMTYPE_FORM kind)
    : CTaxData_Form(kind, FROM_FORM)
    , m_returnKind(kind)
{
}

TaxData_T3Base::~TaxData_T3Base() = default;

bool TaxData_T3Base::ShouldBeImported(unsigned char /*returnTypeMask*/, ENUMTYPE_PROVINCE /*province*/)
{
    return true;
}

void TaxData_T3Base::ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const & /*param*/)
{
    // The three values are cleared together. A status above 0 left from last year would make
    // setCIFStatus ignore a failed attempt in the new year.
    fld_ws_FileDate.m_value.Empty();
    fld_ws_ConfirmCode.m_value.Empty();
    fld_ws_FileStatus.m_value = 0;
}

int TaxData_T3Base::Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/)
{
    return 0;
}

int TaxData_T3Base::updateT183Trust(TaxData_T183Trust *t183)
{
    if (!t183)
        return 0;
    t183->m_returnKind = m_returnKind;
    // Emptied before the first line is filled, so the list starts anew with each update.
    t183->m_linesFromReturn.clear();
    CString text;
    getName(text);
    t183->lineFromReturn(t183->fld_TrustName).m_value = text;
    // Cleared between the two calls; otherwise a getTrustNumber that writes nothing would leave
    // the name in the number line.
    text.Empty();
    getTrustNumber(text);
    t183->lineFromReturn(t183->fld_TrustNumber).m_value = text;
    return 0;
}

void TaxData_T3Base::copyNameAndNumberToT183(TaxData_T183Trust &t183, CStringField const &name,
                                             CStringField const &number)
{
    copyNameAndNumberToT183(t183, name.m_value, number);
}

// Fills fld_trust_name and fld_TN, which are other fields than the fld_TrustName and
// fld_TrustNumber set by updateT183Trust.
void TaxData_T3Base::copyNameAndNumberToT183(TaxData_T183Trust &t183, CString const &name,
                                             CStringField const &number)
{
    t183.lineFromReturn(t183.fld_trust_name).m_value = name;
    t183.lineFromReturn(t183.fld_TN).m_value = number.m_value;
}

void TaxData_T3Base::getCalendarTaxYear(QDate &start, QDate &end)
{
    // The year is fixed and does not follow the clock, so it has to be moved forward with each tax
    // year.
    start = QDate(2025, 1, 1);
    end = QDate(2025, 12, 31);
}

int TaxData_T3Base::provinceOrTerritoryOrNone(int province)
{
    // Relies on the enumeration keeping all provinces and territories between PROV_AB and PROV_YT.
    return province >= PROV_AB && province <= PROV_YT ? province : PROV_NONE;
}

void TaxData_T3Base::copyTrusteeToT183(TaxData_T183Trust &t183, t3json::TrusteeLines const &lines,
                                       CStringField const *organisation)
{
    // A given organisation replaces the person's name, even when its text is empty.
    t183.lineFromReturn(t183.fld_trustee_name).m_value =
        organisation ? organisation->m_value.m_str
                     : lines.firstName.m_value.m_str + QLatin1Char(' ') + lines.lastName.m_value.m_str;
    t183.lineFromReturn(t183.fld_addr).m_value = lines.street.m_value;
    t183.lineFromReturn(t183.fld_city).m_value = lines.city.m_value;
    t183.lineFromReturn(t183.fld_prov).m_value = lines.province.m_value;
    t183.lineFromReturn(t183.fld_postcode).m_value = lines.postalCode.m_value;
    t183.lineFromReturn(t183.fld_country).m_value = lines.country.m_value;
    t183.lineFromReturn(t183.fld_phone).m_value = lines.phone.m_value;
}

int TaxData_T3Base::writeJsonHeader(nlohmann::ordered_json & /*header*/)
{
    return 0;
}

int TaxData_T3Base::writeJsonPrimaryTrustee(nlohmann::ordered_json & /*trustee*/)
{
    return 0;
}

int TaxData_T3Base::getName(CString &name)
{
    // A placeholder for returns that do not override this; it would appear in the T183 form and
    // the slip entity, as neither caller checks the result 1.
    name = "_unamed";
    return 1;
}

int TaxData_T3Base::getTaxReturnResult(CString &result)
{
    result = "not implemented";
    return 0;
}

void TaxData_T3Base::setCIFStatus(int status, CString const & /*time*/, CString const &confirmation)
{
    // The date belongs to the status it goes with: a failed attempt after an accepted filing (or
    // after a status set by hand) leaves all three as they are, so that the return still shows
    // when it was accepted. The attempt itself is kept in the return's history by the caller.
    if (status != 1 && fld_ws_FileStatus.m_value > 0)
        return;
    // Reached by status 1 at any time, and by another status only while the stored one is 0 or
    // less: after 1, a 0 changes nothing.
    fld_ws_FileStatus.m_value = status;
    fld_ws_ConfirmCode.m_value = confirmation;
    CString now;
    getCurTimeStr(now);
    fld_ws_FileDate.m_value = now;
}

int TaxData_T3Base::getRefundCode(std::string &code, int choice)
{
    // Any other choice leaves code untouched and still returns 0, so the caller must pass an empty
    // string and test it afterwards, as writeJsonRefundCode does.
    switch (choice) {
    case 0:
        code = "ISSUE_OVERPAYMENT_00";
        break;
    case 1:
        code = "TRANSFER_OVERPAYMENT_01";
        break;
    case 2:
        code = "ISSUE_OVERPAYMENT_02";
        break;
    default:
        break;
    }
    return 0;
}

void TaxData_T3Base::writeJsonRefundCode(nlohmann::ordered_json &root, int choice)
{
    std::string code;
    getRefundCode(code, choice);
    if (!code.empty())
        root["refundCode"] = code;
}
