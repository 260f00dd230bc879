// The T3S return's share of the T3 Internet filing request. The request is an insertion-ordered
// JSON object, so the order of the writes below is the order of the keys the filing service
// receives and is part of the format.
#include "t3s/TaxData_T3S.h"

#include "t3ret/T3JsonText.h"

#include <nlohmann/json.hpp>
#include <cmath>

using nlohmann::ordered_json;
using t3json::dateText;
using t3json::utf8;
using t3json::yesOf;

namespace {

// A refund is a balance below the amount that counts as zero.
constexpr double kLeastAmount = 0.009;

} // namespace

int TaxData_T3S::writeJsonHeader(ordered_json &header)
{
    TaxData_T3Base::writeJsonHeader(header);
    header["firstTimeFilerIndicator"] = yesOf(fld_is_first_year);
    return 0;
}

int TaxData_T3S::writeJsonMainPart1(ordered_json &root)
{
    root["taxYear"] = "2025";
    root["firstReturnIndicator"] = yesOf(fld_is_first_year);
    root["amendedReturnIndicator"] = yesOf(fld_is_amended);
    root["planName"] = utf8(fld_plan_name.m_value);
    root["trustNumber"] = utf8(fld_trust_num.m_value);
    if (!fld_reg_number.IsEmptyIfRemoveBlank())
        root["planRegistrationNumber"] = utf8(fld_reg_number.m_value);
    if (fld_trust_iprov.m_value != PROV_NONE) {
        std::string const province = t3json::jurisdictionCode(fld_trust_iprov.m_value);
        if (!province.empty())
            root["provinceOfResidence"] = province;
    }
    root["correspondenceLanguageCode"] = fld_lang.m_value == 1 ? "FRENCH" : "ENGLISH";
    root["primaryTrusteeContactInformation"] = t3json::primaryTrusteeOf(*this);
    if (!fld_trust_addr.IsEmptyIfRemoveBlank() || !fld_trust_city.IsEmptyIfRemoveBlank()
        || !fld_trust_postcode.IsEmptyIfRemoveBlank()) {
        ordered_json books;
        t3json::putAddress(books, fld_trust_addr, fld_trust_city, fld_trust_prov, fld_trust_postcode,
                           fld_trust_country);
        root["booksAndRecordsAddress"] = books["address"];
    }
    if (fld_register_date.IsValid())
        root["registrationDate"] = dateText(fld_register_date);
    if (fld_ceased_date.IsValid())
        root["ceasedDate"] = dateText(fld_ceased_date);
    bool const relatedReturn = yesOf(fld_has_t3_return);
    root["relatedT3ReturnIndicator"] = relatedReturn;
    if (relatedReturn && !fld_related_trust_num.IsEmptyIfRemoveBlank())
        root["relatedTrustAccountNumber"] = utf8(fld_related_trust_num.m_value);

    // The refund code is typed as an amount on line 102; it is filed for a refund only.
    if (fld_090.m_value < -kLeastAmount)
        writeJsonRefundCode(root, int(std::lround(fld_102.m_value)));
    return 0;
}
