// The T3M return's share of the T3 Internet filing request. The request is an insertion-ordered
// JSON object, so the order of the writes below is the order of the keys the filing service
// receives and is part of the format.
#include "t3m/TaxData_T3M.h"

#include "t3ret/T3JsonText.h"

#include <QString>
#include <nlohmann/json.hpp>

#include <cmath>

using nlohmann::ordered_json;
using t3json::dateText;
using t3json::utf8;
using t3json::yesOf;

namespace {

std::string amountText(CFloatField const &amount)
{
    return QString::number(amount.m_value, 'f', 2).toStdString();
}

// A jurisdiction row as its two-letter code; nothing for "Choose A Province" (0) or a value that
// is not a row.
void putJurisdiction(ordered_json &root, char const *key, CIntField const &jurisdiction)
{
    if (jurisdiction.m_value == PROV_NONE)
        return;
    std::string const code = t3json::jurisdictionCode(jurisdiction.m_value);
    if (!code.empty())
        root[key] = code;
}

} // namespace

int TaxData_T3M::writeJsonHeader(ordered_json &header)
{
    TaxData_T3Base::writeJsonHeader(header);
    header["firstTimeFilerIndicator"] = yesOf(fld_isFirstYear);
    return 0;
}

int TaxData_T3M::writeJsonMainPart1(ordered_json &root)
{
    root["taxYear"] = "2025";
    root["firstReturnIndicator"] = yesOf(fld_isFirstYear);
    // A wind-up date makes this the trust's final return.
    bool const windsUp = fld_FinalDate.IsValid();
    root["finalReturnIndicator"] = windsUp;
    if (windsUp)
        root["trustWindupDate"] = dateText(fld_FinalDate);
    root["trustName"] = utf8(fld_trust_name.m_value);
    root["trustNumber"] = utf8(fld_trust_num.m_value);
    putJurisdiction(root, "provinceOfResidence", fld_trust_iprov);
    // A site in more than one jurisdiction files "MJ".
    putJurisdiction(root, "provinceOfQualifyingSite", fld_iProvSite);
    root["correspondenceLanguageCode"] = fld_iLang.m_value == 1 ? "FRENCH" : "ENGLISH";
    root["primaryTrusteeContactInformation"] = t3json::primaryTrusteeOf(*this);
    // The answers 0 to 3 are the trust types 509 to 512.
    if (fld_iTypeTrust.m_value >= 0 && fld_iTypeTrust.m_value <= 3)
        root["trustType"] = "TYPE_" + std::to_string(509 + fld_iTypeTrust.m_value);
    if (fld_trust_create_date.IsValid())
        root["trustCreationDate"] = dateText(fld_trust_create_date);
    // A count held in an amount, rounded half away from zero.
    root["numberOfBeneficiaries"] = std::to_string(std::llround(fld_beneficiariesNo.m_value));
    root["totalContributions"] = amountText(fld_totalContribution);
    root["totalWithdrawals"] = amountText(fld_totalWithdrawn);

    // "no answer" (3) and unanswered file no refund code.
    writeJsonRefundCode(root, fld_RefCode.m_value);
    return 0;
}
