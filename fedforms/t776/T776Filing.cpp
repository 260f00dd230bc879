// A rental statement in the T3 filing request: one submission of its own, its identification and
// its line map.
#include "t776/TaxData_T776New.h"

#include "statements/StatementFiling.h"

#include "NetfileLineMap.h"

#include <nlohmann/json.hpp>

using nlohmann::ordered_json;

// Reads the amounts as they stand and works nothing out, so Calculate01 has to run first for the
// totals to match what was entered. The mode makes no difference to the line map.
void TaxData_T776New::WriteFreeData(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    // Without a request there is no line list to fill; the test has to come before param->lines is
    // reached.
    if (!param)
        return;
    using Rule = StatementLineRule;
    writeStatementLines(param->lines, {
                                          {8141, fld_property_rent, Rule::Conditional},
                                          {8230, fld_property_other_income, Rule::Conditional},
                                          {8299, fld_property_total_income, Rule::Always},
                                          {8521, fld_expense_1, Rule::Conditional},
                                          {8690, fld_expense_2, Rule::Conditional},
                                          {8710, fld_expense_3, Rule::Conditional},
                                          {8810, fld_expense_4, Rule::Conditional},
                                          {8860, fld_expense_5, Rule::Conditional},
                                          {8871, fld_expense_6, Rule::Conditional},
                                          {8960, fld_expense_7, Rule::Conditional},
                                          {9060, fld_expense_8, Rule::Conditional},
                                          {9180, fld_expense_9, Rule::Conditional},
                                          {9200, fld_expense_10, Rule::Conditional},
                                          {9220, fld_expense_11, Rule::Conditional},
                                          {9281, fld_expense_12, Rule::Conditional},
                                          {9270, fld_expense_13, Rule::Conditional},
                                          {9949, fld_personalexp_14, Rule::Conditional},
                                          {9369, fld_9369, Rule::Conditional},
                                          {9945, fld_9945, Rule::Conditional},
                                          {9947, fld_9947, Rule::Conditional},
                                          {9948, fld_9948, Rule::Conditional},
                                          {9936, fld_9936, Rule::Conditional},
                                          {9974, fld_9974, Rule::Conditional},
                                          {9943, fld_9943, Rule::Conditional},
                                          {9946, fld_9946, Rule::Conditional},
                                          {9925, m_areaB.total, Rule::Conditional},
                                          {9927, m_areaC.total, Rule::Conditional},
                                          {9926, m_areaD.total, Rule::Conditional},
                                          {9928, m_areaE.total, Rule::Conditional},
                                          {9923, fld_9923, Rule::Conditional},
                                          {9924, fld_9924, Rule::Conditional},
                                      });
}

// An ordered_json object keeps its keys in the order they were inserted, so the order of these
// statements is the order of the keys in the submission; moving one changes the output.
void TaxData_T776New::WriteJsonFileHeader(unsigned char /*mode*/, ordered_json &submission)
{
    writeStatementText(submission, "fullName", fld_name, TextPresence::IfNotEmpty);
    writeStatementText(submission, "socialInsuranceNumber", fld_SIN, TextPresence::IfNotEmpty);
    // The address comes from the statement's own address fields, not from the preparer's, which
    // are not written here. The province is handed over as its stored id, not as text.
    writeBusinessAddress(submission, fld_addr, fld_cityprov, fld_iprov, fld_postcode, TextPresence::IfNotEmpty);
    writeStatementText(submission, "businessAccountNumber", fld_GSTNumber, TextPresence::IfNotEmpty);
    writeFiscalPeriod(submission, fld_begindate, fld_enddate);
    // The comparison turns the stored number into a JSON true or false. The key is written in
    // either case, false included.
    submission["finalYearOfRentalOperationIndicator"] = fld_lastyear.m_value != 0;
    // The code of lessors of residential buildings: the statement asks for no industry code.
    submission["naicsCode"] = "531111";
    writeStatementText(submission, "taxShelterIdentificationNumber", fld_taxshelter_ID, TextPresence::IfNotEmpty);
    writeStatementText(submission, "partnershipBusinessNumber", fld_partnership_ID, TextPresence::IfNotEmpty);
    // No test of fld_ownership is made here. For a sole proprietor the percentage handed over is
    // the 100 that Calculate01 has stored.
    writePartnershipPercent(submission, fld_ownership_percent);
}

// Unlike the header and the line map, which ignore the mode, this passes it on.
void TaxData_T776New::WriteJsonFile(unsigned char mode, ordered_json &submission)
{
    writeStatementSubmission(*this, mode, submission);
}
