/*
 * Checks who transmits the slip batch and writes that as JSON. Validate and getTransmitterData
 * branch on the same account option and both take the telephone number from contactPhoneDigits, so
 * the check and the output agree on what counts as a number. getTransmitterData does not check its
 * input: it writes what the fields hold, and for the trust account option what the caller put in
 * trustAcctNumber beforehand.
 */
#include "slips/issued/TaxData_Slip_Issuing_FilingInfo.h"
#include "slips/issued/IssuedSlipMessages.h"

#include "AddressChecks.h"
#include "JsonWriters.h"

#include <nlohmann/json.hpp>

using ojson = nlohmann::ordered_json;

namespace {

// Fills the second %s of kEmptyOrInvalidFormat, as in "Transmitter email in [Filing Info. Slip] is
// empty or invalid."
const char *const kFilingInfoPlace = "Filing Info. Slip";

constexpr int kFrench = 1;
// These are the values box_AcctNumOption holds; its default of -1, not answered, matches none of
// them.
enum AccountOption { kTrustAccount = 0, kProgramAccount = 1, kRepresentative = 2 };

} // namespace

TaxData_Slip_Issuing_FilingInfo::TaxData_Slip_Issuing_FilingInfo()
    : CSlipTaxDataBase01(SLIP_ISSUING_FILINGINFO, FROM_SLIP)
{
}

TaxData_Slip_Issuing_FilingInfo::~TaxData_Slip_Issuing_FilingInfo() = default;

void TaxData_Slip_Issuing_FilingInfo::GetDisplayName(CString &name)
{
    // The base sets the default name first, so an empty box_name leaves that one standing.
    CTaxData_Form::GetDisplayName(name);
    if (!box_name.m_value.IsEmpty())
        name = box_name.m_value;
}

CString TaxData_Slip_Issuing_FilingInfo::contactPhoneDigits() const
{
    QString digits = GetRawPhoneStr(box_ContactPhone.m_value, false).m_str;
    // Only a leading 1 is dropped: eleven digits that start with 2 stay eleven and give an empty
    // result below.
    if (digits.size() == 11 && digits.startsWith(QLatin1Char('1')))
        digits.remove(0, 1);
    return digits.size() == 10 ? CString(digits) : CString();
}

int TaxData_Slip_Issuing_FilingInfo::Validate(unsigned char /*mode*/, std::list<CString> &messages)
{
    // The list may already hold messages of other checks, so the difference in size counts only
    // those added here.
    const size_t before = messages.size();
    auto answer = [&messages](char const *subject) {
        messages.push_back(CString().sprintf2023(kAnswerFormat, subject));
    };
    auto emptyOrInvalid = [&messages](char const *subject) {
        messages.push_back(CString().sprintf2023(kEmptyOrInvalidFormat, subject, kFilingInfoPlace));
    };
    // Zero is a real answer here (English), so only a negative value means not answered; for the
    // country below, zero itself means none chosen.
    if (box_lang.m_value < 0)
        answer("language option of the transmitter");
    if (box_iCountry.m_value <= 0)
        answer("the country of transmitter");
    // The chain gives at most one message. The trust's own account number is not typed on this
    // slip, so that option asks for nothing more.
    if (box_AcctNumOption.m_value < 0)
        answer("the option of transmitter account number");
    else if (box_AcctNumOption.m_value == kProgramAccount && box_AcctNum.IsEmptyIfRemoveBlank())
        answer("the full transmitter account number");
    else if (box_AcctNumOption.m_value == kRepresentative && box_RepID.IsEmptyIfRemoveBlank())
        answer("the representative ID");
    if (box_ContactName.IsEmptyIfRemoveBlank())
        emptyOrInvalid("Transmitter name");
    // The batch takes a North American number of ten digits.
    if (contactPhoneDigits().IsEmpty())
        emptyOrInvalid("Transmitter phone");
    if (box_ContactEmail.IsEmptyIfRemoveBlank())
        emptyOrInvalid("Transmitter email");
    return int(messages.size() - before);
}

int TaxData_Slip_Issuing_FilingInfo::getTransmitterData(ojson &transmitter) const
{
    // An option not answered writes neither the type nor the number.
    switch (box_AcctNumOption.m_value) {
    case kTrustAccount:
        transmitter["transmitter_type"] = "trust_acct";
        transmitter["transmitter_number"] = trustAcctNumber.m_str.toStdString();
        break;
    case kProgramAccount:
        transmitter["transmitter_type"] = "program_acct";
        JsonStringField(transmitter, "transmitter_number", box_AcctNum);
        break;
    case kRepresentative:
        transmitter["transmitter_type"] = "rep_id";
        JsonStringField(transmitter, "transmitter_number", box_RepID);
        break;
    default:
        break;
    }
    transmitter["lang_code"] = box_lang.m_value == kFrench ? "F" : "E";

    ojson name;
    JsonStringField(name, "name_line1", box_name);
    transmitter["transmitter"] = name;
    // The code may be null for a row without one; an empty string then takes its place, so the key
    // is still written.
    char const *country = getCountryAlpha3(box_iCountry.m_value);
    transmitter["transmitter_country"] = QString::fromLatin1(country ? country : "").toStdString();

    ojson contact;
    JsonStringField(contact, "name", box_ContactName);
    fillJsonPhone(contact, contactPhoneDigits(), JSON_PHONE_SLIP_SERVICE);
    JsonStringField(contact, "email", box_ContactEmail);
    transmitter["contact"] = contact;
    return 0;
}
