// A fishing statement in the T3 filing request: one submission of its own, its identification
// and its line map.
#include "t2121/TaxData_T2121New.h"

#include "statements/StatementFiling.h"

#include "NetfileLineMap.h"

#include <nlohmann/json.hpp>

using nlohmann::ordered_json;

// Reads the fields as they stand and calculates nothing, so Calculate01 must have run since the
// last entry for lines such as 8299, 9369 and 9946 to be current.
void TaxData_T2121New::WriteFreeData(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    // Without a parameter block there is no line map to fill, and the call does nothing.
    if (!param)
        return;
    using Rule = StatementLineRule;
    // Each entry gives a line code, its field and the rule for filing it. The expense fields are
    // declared with line number 0, so this table is what ties them to their codes: fld_exp_9 goes
    // out as 9281, for example. The subtotal fld_exp_16 has no entry. The codes of the CCA areas
    // do not follow the letters: 9927 belongs to Area C and 9926 to Area D.
    writeStatementLines(param->lines, {
                                          {9600, fld_9600, Rule::Conditional},
                                          {8299, fld_inc_a, Rule::Always},
                                          {9138, fld_exp_1, Rule::Conditional},
                                          {9062, fld_exp_2, Rule::Conditional},
                                          {9224, fld_exp_3, Rule::Conditional},
                                          {9136, fld_exp_4, Rule::Conditional},
                                          {8690, fld_exp_5, Rule::Conditional},
                                          {8710, fld_exp_6, Rule::Conditional},
                                          {8523, fld_exp_7, Rule::Conditional},
                                          {8760, fld_exp_8, Rule::Conditional},
                                          {9281, fld_exp_9, Rule::Conditional},
                                          {8810, fld_exp_10, Rule::Conditional},
                                          {9137, fld_exp_11, Rule::Conditional},
                                          {8860, fld_exp_12, Rule::Conditional},
                                          {9060, fld_exp_13, Rule::Conditional},
                                          {8963, fld_exp_14, Rule::Conditional},
                                          {9270, fld_exp_15, Rule::Conditional},
                                          {9936, fld_exp_17, Rule::Conditional},
                                          {9368, fld_b, Rule::Conditional},
                                          {9369, fld_9369, Rule::Always},
                                          {9943, fld_9943, Rule::Conditional},
                                          {9974, fld_9974, Rule::Conditional},
                                          {9945, fld_9945, Rule::Conditional},
                                          {9946, fld_9946, Rule::Always},
                                          {9931, fld_9931, Rule::Conditional},
                                          {9932, fld_9932, Rule::Conditional},
                                          {9933, fld_9933, Rule::Conditional},
                                          {9923, fld_9923, Rule::Conditional},
                                          {9924, fld_9924, Rule::Conditional},
                                          {9925, m_areaB.total, Rule::Conditional},
                                          {9927, m_areaC.total, Rule::Conditional},
                                          {9926, m_areaD.total, Rule::Conditional},
                                          {9928, m_areaE.total, Rule::Conditional},
                                      });
}

// An ordered_json object keeps its keys in the order they were first added, so the order of these
// statements is the order of the keys in the filing. A new key belongs at its place in that order,
// not simply at the end.
void TaxData_T2121New::WriteJsonFileHeader(unsigned char /*mode*/, ordered_json &submission)
{
    writeStatementText(submission, "fullName", fld_name, TextPresence::IfNotEmpty);
    writeStatementText(submission, "socialInsuranceNumber", fld_SIN, TextPresence::IfNotEmpty);
    writeStatementText(submission, "boatName", fld_boatname, TextPresence::IfNotEmpty);
    // Asked for with Always, as are the main species and the industry code, whereas the name,
    // social insurance number and boat name are passed with IfNotEmpty.
    writeStatementText(submission, "businessAccountNumber", fld_GSTNumber, TextPresence::Always);
    writeFiscalPeriod(submission, fld_beginperiod, fld_endperiod);
    // The comparison makes this a JSON true or false instead of the stored number.
    submission["lastYearOfFishingIndicator"] = fld_bLastYear.m_value != 0;
    writeStatementText(submission, "mainSpecies", fld_mainspecies, TextPresence::Always);
    writeStatementText(submission, "naicsCode", fld_industrycode, TextPresence::Always);
    // The method can still be -1 here, because nothing in this function checks it. Validate is
    // what reports an unanswered method.
    writeAccountingMethod(submission, fld_accountmethod);
    writePartnershipPercent(submission, fld_percentowner);
}

// The entry point for a whole submission. It passes the statement itself to the shared writer
// together with the mode, which neither WriteFreeData nor WriteJsonFileHeader reads.
void TaxData_T2121New::WriteJsonFile(unsigned char mode, ordered_json &submission)
{
    writeStatementSubmission(*this, mode, submission);
}
