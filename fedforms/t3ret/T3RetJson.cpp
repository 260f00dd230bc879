// The T3 return's share of the T3 Internet filing request. The request is an insertion-ordered
// JSON object, so the order of the writes below is the order of the keys the filing service
// receives and is part of the format.

#include "t3ret/TaxData_T3Ret.h"

#include "t3ret/T3JsonText.h"

#include "AddressChecks.h"
#include "DateUtils.h"
#include "JsonWriters.h"
#include "PostCodeInfo.h"

#include <nlohmann/json.hpp>

using nlohmann::ordered_json;
using t3json::countryCode;
using t3json::dateText;
using t3json::jurisdictionCode;
using t3json::putAddress;
using t3json::putTelephone;
using t3json::utf8;
using t3json::yesOf;

namespace {

// {"firstName", "lastName"} as entered, when neither name is blank.
void putName(ordered_json &target, char const *key, CStringField const &first, CStringField const &last)
{
    // One blank name is enough to drop the whole key, so the request carries a full name or none.
    // The test ignores blanks, but the texts go out as they were entered.
    if (first.IsEmptyIfRemoveBlank() || last.IsEmptyIfRemoveBlank())
        return;
    ordered_json name;
    name["firstName"] = utf8(first.m_value);
    name["lastName"] = utf8(last.m_value);
    target[key] = name;
}

} // namespace

int TaxData_T3Ret::writeJsonHeader(ordered_json &header)
{
    // The base class writes nothing to the header, so this indicator is the first key added here.
    // The same answer goes out again as "firstYearFilingIndicator" in the filing information.
    TaxData_T3Base::writeJsonHeader(header);
    header["firstTimeFilerIndicator"] = yesOf(fld_first_year);
    return 0;
}

int TaxData_T3Ret::writeJsonMainPart1(ordered_json &root)
{
    // Zero or a negative value writes neither key. Otherwise 1 gives SECTION216_1, 2 gives
    // SECTION216_4, and 3 or more gives SECTION216_5.
    const int section216 = fld_ws_bSection216.m_value;
    if (section216 > 0) {
        root["section216Indicator"] = true;
        const char *type = section216 == 1 ? "SECTION216_1" : section216 == 2 ? "SECTION216_4" : "SECTION216_5";
        root["section216Type"] = type;
    }

    _generateJsonDataTrustIdentifier(root);
    _generateJsonDataTrustTypeInfo(root);
    _generateJsonDataFilingInfo(root);

    root["foreignPropertyInExcessOf100000"] = yesOf(fld_T1135_flag);

    // Adds "refundCode" for the choices 0 to 2 only; with another value the request has no such
    // key.
    writeJsonRefundCode(root, fld_RefCode.m_value);

    // The indicator has three outcomes: true once code 338 was seen, false when the flag is needed
    // without that code, and no key at all otherwise. The order of the tests matters, since the
    // code takes precedence over isSIFTFlagNeeded.
    if (m_trustCode338Seen)
        root["siftMutualFundTrustIndicator"] = true;
    else if (isSIFTFlagNeeded())
        root["siftMutualFundTrustIndicator"] = false;

    _generateJsonDataOtherInfo(root);
    _generateJsonDataMemoInfo(root);
    return 0;
}

void TaxData_T3Ret::_generateJsonDataTrustIdentifier(ordered_json &root)
{
    // Each inner object is copied when it is assigned to its parent, so it is filled completely
    // first. A key added to identifier or residency after its assignment would not reach the
    // request.
    ordered_json identification;

    ordered_json identifier;
    identifier["countryOfResidence"] = countryCode(fld_trust_icountry.m_value);
    // The country is always written, the province only when the row is a Canadian one, so a trust
    // resident elsewhere sends no "provinceOfResidence".
    if (isCanProv(fld_trust_iprov.m_value))
        identifier["provinceOfResidence"] = jurisdictionCode(fld_trust_iprov.m_value);
    identifier["trustName"] = utf8(fld_trust_name.GetTrimedString());
    identifier["trustAccountNumber"] = utf8(fld_trust_num.GetTrimedString());
    identification["trustIdentifier"] = identifier;

    // Called between the two other blocks because it adds its keys straight to identification;
    // moving the call would change the key order.
    writeJsonPrimaryTrustee(identification);

    ordered_json residency;
    JsonDateField(residency, "becameResident", fld_became_date, DATEFMT_YYYY_MM_DD);
    JsonDateField(residency, "ceaseResident", fld_cease_date, DATEFMT_YYYY_MM_DD);
    residency["trustDeemedCanadianResidentIndicator"] = yesOf(fld_is_deemed);
    if (yesOf(fld_is_deemed))
        residency["deemedResidentCountry"] = countryCode(fld_other_icountry.m_value);
    residency["languageOfCorrespondence"] = fld_lang.m_value == 1 ? "FRENCH" : "ENGLISH";
    identification["trustResidencyInformation"] = residency;

    if (yesOf(fld_is_aboriginal)) {
        identification["trustResidentOnDesignatedAboriginalSettlementLandIndicator"] = true;
        // The number is appended as entered, so 12 becomes "SETTLEMENT_12".
        identification["aboriginalSettlementNumber"] = "SETTLEMENT_" + utf8(fld_settlement_num.m_value);
    }
    // Row 0 counts as no choice here, just like a negative value.
    if (fld_business_prov_1.m_value > 0)
        identification["provinceOfBusiness"] = jurisdictionCode(fld_business_prov_1.m_value);

    root["trustIdentification"] = identification;
}

// Builds the trustee block for the T3 return in place of t3json::trusteeContactInformation, which
// has other keys: here an individual's name is stored under "individualName" and the contact under
// "trusteeContactInformation". This form also leaves out a name with a blank half, which the
// shared one writes as it stands. The two are therefore not interchangeable.
int TaxData_T3Ret::writeJsonPrimaryTrustee(ordered_json &identification)
{
    // This one answer selects the indicator, the fields and the contact key, which must agree with
    // each other.
    const bool individual = isIndvTrustee();

    ordered_json primary;
    primary["trusteeNameChangeIndicator"] = false;
    primary[individual ? "isIndividualIndicator" : "isNonIndividualIndicator"] = true;

    ordered_json contact;
    if (individual) {
        putName(contact, "individualName", fld_indv_fname, fld_indv_lname);
        putAddress(contact, fld_indv_addr, fld_indv_city, fld_indv_prov, fld_indv_postcode, fld_indv_country);
        putTelephone(contact, fld_indv_phone);
    } else {
        contact["nonIndividualName"] = utf8(fld_trustee_orgname.m_value);
        putName(contact, "contactPerson", fld_trustee_fname, fld_trustee_lname);
        putAddress(contact, fld_trustee_addr, fld_trustee_city, fld_trustee_prov, fld_trustee_postcode,
                   fld_trustee_country);
        putTelephone(contact, fld_trustee_phone);
    }
    primary[individual ? "trusteeContactInformation" : "nonIndividualTrusteeContactInformation"] = contact;
    identification["primaryTrusteeContactInformation"] = primary;

    // A separate mailing address is filed only when it has a street line.
    if (!isMailAddrSame() && !fld_mail_addr.IsEmptyIfRemoveBlank()) {
        ordered_json mailing;
        JsonStringField(mailing, "careOf", fld_mail_careof);
        putAddress(mailing, fld_mail_addr, fld_mail_city, fld_mail_iprov, fld_mail_postcode, fld_mail_icountry);
        putTelephone(mailing, fld_mail_phone);
        identification["mailingInformation"] = mailing;
    }
    return 0;
}

// Writes the type code, at most one date, the deceased's number and the non-profit answer. Without
// the "other type" choice the code is TYPE_904 when fld_i903_904 holds 1, and TYPE_903 for any
// other value, unanswered included.
void TaxData_T3Ret::_generateJsonDataTrustTypeInfo(ordered_json &root)
{
    ordered_json info;

    // The type code goes out trimmed: the service knows "TYPE_338", not "TYPE_338 ".
    if (fld_ws_othertype.m_value)
        info["trustType"] = "TYPE_" + utf8(fld_trust_code.GetTrimedString());
    else
        info["trustType"] = fld_i903_904.m_value == 1 ? "TYPE_904" : "TYPE_903";

    // A valid date of death wins over the creation date, and the two are never sent together.
    // Since both are tested first, a missing date leaves out the key and does not send
    // "0000-00-00".
    if (fld_decease_date1.IsValid())
        info["testatorDeathDate"] = dateText(fld_decease_date1);
    else if (fld_trust_create_date.IsValid())
        info["trustCreationDate"] = dateText(fld_trust_create_date);

    if (!fld_decease_sin1.IsEmptyIfRemoveBlank())
        info["deceasedSocialInsuranceNumber"] = utf8(fld_decease_sin1.m_value);

    // 0 "Yes", 1 "No"; "No Answer" (2) and unanswered write neither key.
    if (fld_iNonProfit.m_value == 0) {
        info["isNonProfitOrganizationIndicator"] = true;
        if (!fld_nonprofit_bn.IsEmptyIfRemoveBlank())
            info["nonProfitOrganizationBN"] = utf8(fld_nonprofit_bn.m_value);
    } else if (fld_iNonProfit.m_value == 1) {
        info["isNonProfitOrganizationIndicator"] = false;
    }

    root["trustTypeInformation"] = info;
}

void TaxData_T3Ret::_generateJsonDataFilingInfo(ordered_json &root)
{
    ordered_json info;
    // Both ends of the period are written without a test, so an empty one goes out as
    // "0000-00-00".
    info["trustFiscalPeriodStart"] = dateText(fld_start_date);
    info["trustFiscalPeriodEnd"] = dateText(fld_end_date);
    info["firstYearFilingIndicator"] = yesOf(fld_first_year);
    // Only a "Yes" counts as the first year; an unanswered question takes the other branch and
    // sends the previous filing year.
    if (yesOf(fld_first_year)) {
        // "4 n/a" (3) and unanswered send no filing method.
        static char const *const kMethods[] = {"SENT", "WITH_T3_APP", "WITH_T1"};
        const int method = fld_attach_flag.m_value;
        // The range test also keeps the index inside kMethods: 1 gives "WITH_T3_APP", while -1 and
        // 3 are not looked up. A further method needs both a new array entry and a higher limit.
        if (method >= 0 && method <= 2)
            info["trustDocumentFilingMethod"] = kMethods[method];
    } else {
        info["previousFilingYear"] = utf8(fld_year_last.m_value);
    }
    info["trustFinalReturnIndicator"] = yesOf(fld_is_final);
    // The wind-up date accompanies a final return only, and a "Yes" without a date sends
    // "0000-00-00".
    if (yesOf(fld_is_final))
        info["trustWindupDate"] = dateText(fld_trust_wound_date);
    root["filingInformation"] = info;
}

void TaxData_T3Ret::_generateJsonDataOtherInfo(ordered_json &root)
{
    ordered_json info;

    // Writes the indicator and hands back the same answer, so that a dependent date or year can
    // follow directly behind its question. An unanswered question goes out as false, just like
    // "No". The lambda writes into info by reference, so its calls must come before info is copied
    // into root.
    auto indicator = [&info](char const *key, CIntField const &answer) {
        info[key] = yesOf(answer);
        return yesOf(answer);
    };

    indicator("electingTrustIndicator", fld_q_sect94);
    indicator("trustIncomePaymentToBeneficiariesRequired", fld_q_pay_bnf);
    indicator("trustDistributedNonCashAssetsToBeneficiary", fld_q_other_cash);
    indicator("trustBeneficiariesChanged", fld_q_change_bnf);
    // The detail is tied to the answer: a date still in the field after the answer became "No" is
    // not sent.
    if (indicator("trustDeemedDispositionBeneficiaryDeathIndicator", fld_q_bnf_die))
        info["trustDeemedDispositionBeneficiaryDeathDate"] = dateText(fld_bnf_death_date);
    if (indicator("trustNonArmsLengthDebtTransactionIndicator", fld_q_borrow_nonarm))
        info["trustNonArmsLengthDebtTransactionYear"] = utf8(fld_year_borrow_nonarm.m_value);
    if (indicator("trustCapitalIncomeInterestOwnershipChangeIndicator", fld_q_chg_1984))
        info["trustCapitalIncomeInterestOwnershipChangeYear"] = utf8(fld_year_chg_1984.m_value);
    indicator("trustHoldsSharesInPrivateCorporation", fld_q_hold_shares);
    if (indicator("trustAdditionalContributionPropertyReceiptIndicator", fld_q_recv_prop))
        info["trustAdditionalContributionPropertyReceiptYear"] = utf8(fld_year_recv_prop.m_value);
    indicator("publicTrust", fld_q_public);
    indicator("trustUsedInternationalFinancialReportingStandards", fld_q_ifrs);
    indicator("trustLossRestrictionEventIndicator", fld_q_loss_event);
    indicator("assetsHeldListedUnderParagraph150NotExceeding50kIndicator", fld_q_parag150);
    indicator("trustRequiredToHoldFundsUnderRelevantRulesIndicator", fld_q_RqrdHoldFund);
    indicator("interestOrFinancingExpensesIndicator", fld_q_17);
    indicator("unitTrustUnderSubSection108Indicator", fld_q_18);
    indicator("trustWhichAllUnitsListedOnStockExchangeIndicator", fld_q_19);
    indicator("trustMeetConditionsInParagraph150Indicator", fld_q_IndvFMVLessThan250K);
    indicator("propertyForSpecifiedPurposeIndicator", fld_q_Complying);
    indicator("indigenousGroupsIndicator", fld_q_Indigenous);

    root["otherInformation"] = info;
}

void TaxData_T3Ret::_generateJsonDataMemoInfo(ordered_json &root)
{
    // The first six indicators are fixed at false; only the last one depends on the form.
    ordered_json memo;
    memo["alterEgoIndicator"] = false;
    memo["preferredBeneficiaryIndicator"] = false;
    memo["mutualFundReorganizatonIndicator"] = false;
    memo["mutualFundExtensionApprovalIndicator"] = false;
    memo["insuranceSegregatedFundReorganizationIndicator"] = false;
    memo["insuranceSegregatedFundExtensionApprovalIndicator"] = false;
    // Derived from the end of the fiscal period, whatever the year: 2025-12-15 gives true,
    // 2025-12-31 false. IsValid comes first, so month and day are not asked of an invalid date.
    memo["mutualFundElectingDec15FPEIndicator"] =
        fld_end_date.IsValid() && fld_end_date.getMonth() == 12 && fld_end_date.getDay() == 15;
    root["memoIndicators"] = memo;
}
