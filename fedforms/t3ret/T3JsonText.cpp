/*
 * Turns form fields and table rows into the texts and JSON pieces that the return's requests
 * share. Both dateText forms end in the QDate one, so a missing date looks the same everywhere.
 * The address and trustee parts are built in local objects and copied into their target, so each
 * must be complete before it is stored.
 */
#include "t3ret/T3JsonText.h"

#include "AddressChecks.h"
#include "CodeTables.h"
#include "DateUtils.h"
#include "Fields.h"
#include "JsonWriters.h"

#include <nlohmann/json.hpp>

namespace t3json {

std::string dateText(QDate const &date)
{
    CString text;
    FormatQDate(text, date == CDateField::BlankDate() ? QDate() : date, DATEFMT_YYYY_MM_DD);
    return utf8(text);
}

std::string dateText(CDateField const &field)
{
    // An invalid field is passed on as a null date, so whatever m_value still holds is not
    // written.
    return dateText(field.IsValid() ? field.m_value : QDate());
}

bool yesOf(CIntField const &answer)
{
    return answer.m_value == 0;
}

std::string countryCode(int row)
{
    // The lookup may give a null pointer, from which a std::string must not be built.
    char const *code = getCountryAlpha3(row);
    return code ? std::string(code) : std::string();
}

std::string jurisdictionCode(int row)
{
    char const *code = getJurisdictionCode(row);
    return code ? std::string(code) : std::string();
}

void putAddress(nlohmann::ordered_json &target, CStringField const &street, CStringField const &city,
                CIntField const &province, CStringField const &postalCode, CIntField const &country)
{
    nlohmann::ordered_json address;
    fillJsonAddr(address, JSON_ADDR_FILING, street, city, province, postalCode, country);
    target["address"] = address;
}

void putTelephone(nlohmann::ordered_json &target, CStringField const &phone)
{
    if (ChkPhoneStrHasSomething(phone.m_value))
        fillJsonPhone(target, GetRawPhoneStr(phone.m_value, true), JSON_PHONE_FILING);
}

nlohmann::ordered_json trusteeContactInformation(TrusteeLines const &lines, CString const *organisation)
{
    // Only a null pointer means an individual; an organisation with an empty name still takes the
    // non-individual keys and sends an empty "nonIndividualName".
    bool const individual = organisation == nullptr;
    nlohmann::ordered_json contact;
    if (!individual)
        contact["nonIndividualName"] = utf8(*organisation);
    nlohmann::ordered_json person;
    person["firstName"] = utf8(lines.firstName.m_value);
    person["lastName"] = utf8(lines.lastName.m_value);
    contact["contactPerson"] = person;
    putAddress(contact, lines.street, lines.city, lines.province, lines.postalCode, lines.country);
    putTelephone(contact, lines.phone);

    nlohmann::ordered_json trustee;
    trustee["trusteeNameChangeIndicator"] = false;
    trustee[individual ? "isIndividualIndicator" : "isNonIndividualIndicator"] = true;
    trustee[individual ? "individualTrusteeContactInformation" : "nonIndividualTrusteeContactInformation"] = contact;
    return trustee;
}

} // namespace t3json
