// The T3-RCA return's share of the T3 Internet filing request. The request is an insertion-ordered
// JSON object, so the order of the writes below is the order of the keys the filing service
// receives and is part of the format.
#include "t3rca/TaxData_T3RCA.h"

#include "t3ret/T3JsonText.h"

#include <QString>
#include <nlohmann/json.hpp>

#include <cmath>

using nlohmann::ordered_json;
using t3json::dateText;
using t3json::utf8;
using t3json::yesOf;

namespace {

// An employer's row is filed from 0.009 on.
constexpr double kLeastFiledAmount = 0.009;

} // namespace

int TaxData_T3RCA::writeJsonHeader(ordered_json &header)
{
    // The base writes first, so its header keys precede the two added here.
    TaxData_T3Base::writeJsonHeader(header);
    header["firstTimeFilerIndicator"] = yesOf(fld_first_year);
    // A constant: no answer on the return changes it.
    header["additionalTaxReturnIndicator"] = false;
    return 0;
}

// Writes the identity keys, lets writeJsonPrimaryTrustee add its block to the same root, then ends
// with the paragraph 150 answer and the refund code.
int TaxData_T3RCA::writeJsonMainPart1(ordered_json &root)
{
    root["taxYear"] = "2025";
    root["firstReturnIndicator"] = yesOf(fld_first_year);
    root["finalReturnIndicator"] = yesOf(fld_final_year);
    root["trustName"] = utf8(fld_trust_name.m_value);
    root["trustNumber"] = utf8(fld_trust_num.m_value);
    root["correspondenceLanguageCode"] = fld_iLang.m_value == 1 ? "FRENCH" : "ENGLISH";
    // Called at this point because its keys must fall between the language and the paragraph 150
    // answer; moving the call would reorder the request.
    writeJsonPrimaryTrustee(root);
    root["trustMeetConditionsInParagraph150Indicator"] = yesOf(fld_HoldLess250K);

    writeJsonRefundCode(root, fld_RefCode.m_value);
    return 0;
}

// Adds more than the trustee: the yes/no answers, the account numbers, the indicators and the
// employer contributions also go straight into the caller's root. Returns 0.
int TaxData_T3RCA::writeJsonPrimaryTrustee(ordered_json &root)
{
    // An unanswered custodian question files option 2, the non-individual.
    root["primaryTrusteeContactInformation"] = t3json::primaryTrusteeOf(*this);

    root["termsChangedIndicator"] = yesOf(fld_iChangeTerm);
    root["transferReportedIndicator"] = yesOf(fld_iTransferBeneficial);
    root["amountReturnedDistributedIndicator"] = yesOf(fld_iAmtReturned);
    // A number that is empty or only blanks leaves its key out instead of filing an empty text;
    // the same holds for the remittance number below.
    if (!fld_PayrollAcctNum.IsEmptyIfRemoveBlank())
        root["payrollAccountNumber"] = utf8(fld_PayrollAcctNum.m_value);
    if (!fld_NonResiRemitAcctNum.IsEmptyIfRemoveBlank())
        root["nonresRemittanceAccountNumber"] = utf8(fld_NonResiRemitAcctNum.m_value);
    // A count held in an amount, rounded half away from zero.
    root["numberMembersReceivedContributions"] = std::to_string(std::llround(fld_NumOfMemebers.m_value));
    root["propertyDistributedIndicator"] = yesOf(fld_iNonCash);
    root["propertyAcquiredDisposedIndicator"] = yesOf(fld_iPropertyDeal);
    root["propertyLeasedUsedIndicator"] = yesOf(fld_iPropertyUsed);
    // This indicator and the next two come from whether a date or number was entered, not from a
    // yes/no answer; the entered value itself is not written here.
    root["trustLoanDateIndicator"] = fld_dateLoan.IsValid();
    root["otherCustodianTrustNumberIndicator"] = !fld_anotherTrustNumber.IsEmptyIfRemoveBlank();
    root["finalDeterminationDateIndicator"] = fld_dateDetermination.IsValid();
    root["rcaTrustCanRsdntAndNotMeetSubSctn15012"] = yesOf(fld_radio11);
    root["specifiedArrangementTrustIndicator"] = yesOf(fld_radio12);

    // One element per employer row that holds an amount, in row order.
    ordered_json contributions = ordered_json::array();
    // Holds references to the form's own fields, so listing the twelve rows copies none of them.
    struct EmployerRow {
        CDateField const &date;
        CFloatField const &amount;
    };
    for (EmployerRow const &row : {EmployerRow{fld_DateEmployer_1, fld_AmtEmployer_1},
                                   EmployerRow{fld_DateEmployer_2, fld_AmtEmployer_2},
                                   EmployerRow{fld_DateEmployer_3, fld_AmtEmployer_3},
                                   EmployerRow{fld_DateEmployer_4, fld_AmtEmployer_4},
                                   EmployerRow{fld_DateEmployer_5, fld_AmtEmployer_5},
                                   EmployerRow{fld_DateEmployer_6, fld_AmtEmployer_6},
                                   EmployerRow{fld_DateEmployer_7, fld_AmtEmployer_7},
                                   EmployerRow{fld_DateEmployer_8, fld_AmtEmployer_8},
                                   EmployerRow{fld_DateEmployer_9, fld_AmtEmployer_9},
                                   EmployerRow{fld_DateEmployer_10, fld_AmtEmployer_10},
                                   EmployerRow{fld_DateEmployer_11, fld_AmtEmployer_11},
                                   EmployerRow{fld_DateEmployer_12, fld_AmtEmployer_12}}) {
        // The amount alone decides: 0.005 is skipped, 0.009 is filed as "0.01", and a negative
        // amount is skipped. The negated test also drops a NaN, which a plain "less than" would
        // let through.
        if (!(row.amount.m_value >= kLeastFiledAmount))
            continue;
        ordered_json contribution;
        contribution["dateContributionReceived"] = dateText(row.date);
        // Filed as text with two decimals, so 1234.5 becomes "1234.50".
        contribution["amount"] = QString::number(row.amount.m_value, 'f', 2).toStdString();
        contributions.push_back(contribution);
    }
    // With no row filed the key is absent, not an empty array.
    if (!contributions.empty())
        root["contributionsReceived"] = contributions;
    return 0;
}
