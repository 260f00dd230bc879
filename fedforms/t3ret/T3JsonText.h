#pragma once

#include "CString.h"

#include <QDate>
#include <nlohmann/json.hpp>

#include <string>

class CDateField;
class CIntField;
class CStringField;

// Value texts shared by the return's JSON bodies (the filing request and the slip-batch entity).
namespace t3json {

// "yyyy-MM-dd"; "0000-00-00" for a null or invalid date and for the date widgets' blank date,
// which must never reach the receiving service as a real date.
std::string dateText(QDate const &date);
std::string dateText(CDateField const &field);

// The answer of a yes/no question is "Yes": the field holds 0 (-1 unanswered, 1 "No").
bool yesOf(CIntField const &answer);

// The three-letter code of a country row and the two-letter code of a jurisdiction row; an empty
// text for a value that is not a row.
std::string countryCode(int row);
std::string jurisdictionCode(int row);

inline std::string utf8(CString const &text)
{
    return text.toStdStringUTF8();
}

// "address": the filing form of an address, built apart and stored under the key.
void putAddress(nlohmann::ordered_json &target, CStringField const &street, CStringField const &city,
                CIntField const &province, CStringField const &postalCode, CIntField const &country);

// "telephoneNumber", only for a number that holds something other than zeros (the mask text
// "(000)-0000000" of an empty phone box adds nothing).
void putTelephone(nlohmann::ordered_json &target, CStringField const &phone);

// The lines of one trustee (custodian) block of a return's identification page.
struct TrusteeLines {
    CStringField const &firstName;
    CStringField const &lastName;
    CStringField const &street;
    CStringField const &city;
    CIntField const &province;
    CStringField const &postalCode;
    CIntField const &country;
    CStringField const &phone;
};

// The value of "primaryTrusteeContactInformation" in the filing of a return other than the T3
// return: "trusteeNameChangeIndicator" false, then for an individual (no organisation given)
// "isIndividualIndicator" true and "individualTrusteeContactInformation", otherwise
// "isNonIndividualIndicator" true and "nonIndividualTrusteeContactInformation". The contact
// object holds "nonIndividualName" (an organisation only), "contactPerson" {"firstName",
// "lastName"}, "address" and, for a number other than zeros, "telephoneNumber".
nlohmann::ordered_json trusteeContactInformation(TrusteeLines const &lines, CString const *organisation);

// The trustee of a return whose page offers an individual (fld_indv_*) and a non-individual
// (fld_trustee_*, with fld_trustee_orgname) and asks which one in fld_bTrusteeIsPerson: 0 the
// individual, any other value (unanswered too) the non-individual.
template <class Return>
TrusteeLines individualTrusteeLines(Return const &form)
{
    return {form.fld_indv_fname, form.fld_indv_lname,     form.fld_indv_addr,    form.fld_indv_city,
            form.fld_indv_prov,  form.fld_indv_postcode, form.fld_indv_country, form.fld_indv_phone};
}
template <class Return>
TrusteeLines nonIndividualTrusteeLines(Return const &form)
{
    return {form.fld_trustee_fname, form.fld_trustee_lname,     form.fld_trustee_addr,    form.fld_trustee_city,
            form.fld_trustee_prov,  form.fld_trustee_postcode, form.fld_trustee_country, form.fld_trustee_phone};
}
template <class Return>
nlohmann::ordered_json primaryTrusteeOf(Return const &form)
{
    if (form.fld_bTrusteeIsPerson.m_value == 0)
        return trusteeContactInformation(individualTrusteeLines(form), nullptr);
    return trusteeContactInformation(nonIndividualTrusteeLines(form), &form.fld_trustee_orgname.m_value);
}

} // namespace t3json
