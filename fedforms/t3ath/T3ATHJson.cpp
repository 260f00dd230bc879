// The T3ATH-IND return's share of the T3 Internet filing request. The request is an
// insertion-ordered JSON object, so the order of the writes below is the order of the keys the
// filing service receives and is part of the format.
#include "t3ath/TaxData_T3ATH_Ind.h"

#include "t3ret/T3JsonText.h"

#include <QString>
#include <nlohmann/json.hpp>

using nlohmann::ordered_json;
using t3json::dateText;
using t3json::utf8;
using t3json::yesOf;

// The base class writes its keys first, so this one follows them. It comes from the same field as
// firstReturnIndicator in the main part, which keeps the two in agreement.
int TaxData_T3ATH_Ind::writeJsonHeader(ordered_json &header)
{
    TaxData_T3Base::writeJsonHeader(header);
    header["firstTimeFilerIndicator"] = yesOf(fld_first_year);
    return 0;
}

// Blank optional texts and invalid dates leave their key out altogether, while the yes-or-no
// indicators are written on every call.
int TaxData_T3ATH_Ind::writeJsonMainPart1(ordered_json &root)
{
    root["taxYear"] = "2025";
    root["firstReturnIndicator"] = yesOf(fld_first_year);
    root["amendedReturnIndicator"] = yesOf(fld_amended);
    ordered_json athlete;
    athlete["firstName"] = utf8(fld_fname.m_value);
    athlete["lastName"] = utf8(fld_lname.m_value);
    root["athleteName"] = athlete;
    if (!fld_athlete_sin.IsEmptyIfRemoveBlank())
        root["athleteSocialInsuranceNumber"] = utf8(fld_athlete_sin.m_value);
    ordered_json address;
    t3json::putAddress(address, fld_athlete_addr, fld_athlete_city, fld_athlete_prov, fld_athlete_postcode,
                       fld_athlete_country);
    // putAddress nests its result under "address"; only that inner object is filed, under the
    // athlete's own key.
    root["athleteAddress"] = address["address"];
    root["trustNumber"] = utf8(fld_trust_num.m_value);
    // Two tests are needed: a province may be set and still have no jurisdiction code, and an
    // empty code must not be filed.
    if (fld_trust_iprov.m_value != PROV_NONE) {
        std::string const province = t3json::jurisdictionCode(fld_trust_iprov.m_value);
        if (!province.empty())
            root["provinceOfResidence"] = province;
    }
    // Only 1 files French; any other value, an unset one included, files English.
    root["correspondenceLanguageCode"] = fld_iLang.m_value == 1 ? "FRENCH" : "ENGLISH";

    // The non-individual trustee is named by the first and last name its page gives it. An
    // unanswered trustee question files the non-individual.
    if (fld_iNonIndividual.m_value == 0) {
        root["primaryTrusteeContactInformation"] = t3json::trusteeContactInformation(individualTrustee(), nullptr);
    } else {
        // Trimming removes the joining space when either name is empty, so a last name alone is
        // filed without a leading blank.
        CString const name = (fld_trustee_fname.m_value.m_str + QLatin1Char(' ') + fld_trustee_lname.m_value.m_str)
                                 .trimmed();
        root["primaryTrusteeContactInformation"] =
            t3json::trusteeContactInformation(t3json::nonIndividualTrusteeLines(*this), &name);
    }
    if (!fld_rcaa_num.IsEmptyIfRemoveBlank())
        root["rcaaRegistrationNumber"] = utf8(fld_rcaa_num.m_value);
    // Province and country are not tested, so either one alone does not bring in a books address
    // that has no street, city or postal code.
    if (!fld_book_addr.IsEmptyIfRemoveBlank() || !fld_book_city.IsEmptyIfRemoveBlank()
        || !fld_book_postcode.IsEmptyIfRemoveBlank()) {
        ordered_json books;
        t3json::putAddress(books, fld_book_addr, fld_book_city, fld_book_prov, fld_book_postcode, fld_book_country);
        root["booksAndRecordsAddress"] = books["address"];
    }
    if (fld_trust_create_date.IsValid())
        root["trustCreationDate"] = dateText(fld_trust_create_date);
    root["trustCeasedIndicator"] = yesOf(fld_trust_cease);
    if (fld_trust_wound_date.IsValid())
        root["trustWindupDate"] = dateText(fld_trust_wound_date);
    if (!fld_remit_num.IsEmptyIfRemoveBlank())
        root["payerRemittanceNumber"] = utf8(fld_remit_num.m_value);
    root["outsideExpressTrustIndicator"] = yesOf(fld_outsideTrust);
    root["assetsHeldListedUnderParagraph150NotExceeding50kIndicator"] = yesOf(fld_paragraph150);
    root["trustMeetConditionsInParagraph150Indicator"] = yesOf(fld_HoldLess250K);

    // Called last, so that anything it adds to the root comes after the keys above.
    writeJsonRefundCode(root, fld_RefCode.m_value);
    return 0;
}
