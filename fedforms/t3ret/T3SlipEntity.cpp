// The "entity" object of the issued-slip batch request: who issues the slips. The keys are the
// slip service's own names; the object keeps the order in which they are written.

#include "t3ret/TaxData_T3Base.h"
#include "t3ret/TaxData_T3Ret.h"

#include "t3ret/T3JsonText.h"

#include "AddressChecks.h"
#include "JsonWriters.h"

#include <nlohmann/json.hpp>

using nlohmann::ordered_json;
using t3json::dateText;
using t3json::utf8;
using t3json::yesOf;

namespace {

// The slip-service form of an address; never empty, since "state" is written even when no
// province is chosen ("N/A").
ordered_json slipAddress(CStringField const &street, CStringField const &city, CIntField const &province,
                         CStringField const &postalCode, CIntField const &country)
{
    ordered_json address;
    fillJsonAddr(address, JSON_ADDR_SLIP_SERVICE, street, city, province, postalCode, country);
    return address;
}

// First name, a blank and last name, trimmed; nothing when both are empty.
void putFullName(ordered_json &target, CStringField const &first, CStringField const &last)
{
    JsonStringValue(target, "name", CString(first.m_value.m_str + QLatin1Char(' ') + last.m_value.m_str));
}

} // namespace

int TaxData_T3Base::getIssuingSlipEntityData(ordered_json &entity)
{
    CString text;
    getName(text);
    entity["name"] = utf8(text);
    text.Empty();
    getTrustNumber(text);
    entity["trust_account"] = utf8(text);
    QDate start;
    QDate end;
    getTaxYearStartEnd(start, end);
    entity["tax_year_start"] = dateText(start);
    entity["tax_year_end"] = dateText(end);
    return 0;
}

int TaxData_T3Ret::getIssuingSlipEntityData(ordered_json &entity)
{
    TaxData_T3Base::getIssuingSlipEntityData(entity);

    const bool individual = isIndvTrustee();
    const ordered_json trusteeAddress =
        individual ? slipAddress(fld_indv_addr, fld_indv_city, fld_indv_prov, fld_indv_postcode, fld_indv_country)
                   : slipAddress(fld_trustee_addr, fld_trustee_city, fld_trustee_prov, fld_trustee_postcode,
                                 fld_trustee_country);

    // The trust's mailing address: the trustee's own when the box says so.
    entity["address"] = isMailAddrSame()
                            ? trusteeAddress
                            : slipAddress(fld_mail_addr, fld_mail_city, fld_mail_iprov, fld_mail_postcode,
                                          fld_mail_icountry);

    ordered_json trustee;
    if (individual)
        putFullName(trustee, fld_indv_fname, fld_indv_lname);
    else
        JsonStringField(trustee, "name", fld_trustee_orgname);
    trustee["address"] = trusteeAddress;
    entity["trustee"] = trustee;

    // The service always gets a telephone: a number without digits goes as 000 and 000-0000.
    ordered_json contact;
    if (individual)
        putFullName(contact, fld_indv_fname, fld_indv_lname);
    else
        putFullName(contact, fld_trustee_fname, fld_trustee_lname);
    fillJsonPhone(contact, GetRawPhoneStr(individual ? fld_indv_phone.m_value : fld_trustee_phone.m_value, true),
                  JSON_PHONE_SLIP_SERVICE);
    entity["contact"] = contact;

    entity["first_year_filing"] = yesOf(fld_first_year);

    // Stays JSON null, which the service expects, when neither text is filled in.
    ordered_json certification;
    JsonStringField(certification, "name", fld_cert_name);
    JsonStringField(certification, "position", fld_cert_pos);
    entity["certification"] = certification;
    return 0;
}
