// A business statement in the T3 filing request: one submission of its own, its identification
// and its line map.
#include "t2125/TaxData_T2125_New.h"

#include "statements/StatementFiling.h"

#include "NetfileLineMap.h"

#include <nlohmann/json.hpp>

using nlohmann::ordered_json;

// Builds a table of line code, field and rule and hands it to writeStatementLines, which fills
// param->lines. Nothing is calculated here, so Calculate01 has to have run on the current entries,
// or the totals filed will not match them. The CCA totals do not follow the order of the areas:
// 9925 is Area B, 9927 Area C, 9926 Area D and 9928 Area E. The last argument is true only for
// business income; professional income (1) and an unanswered choice (-1) both make it false, which
// affects the eight Group lines from 8300 to 8519.
void TaxData_T2125_New::WriteFreeData(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    // Without a param there is no line map to fill, so the call ends with nothing written.
    if (!param)
        return;
    using Rule = StatementLineRule;
    // The cost of goods sold (the Group lines) is filed only for business income.
    writeStatementLines(param->lines,
                        {
                            {8000, fld_8000, Rule::Conditional},
                            {8290, fld_8290, Rule::Conditional},
                            {8230, fld_8230, Rule::Conditional},
                            {8299, fld_8299, Rule::Always},
                            {8300, fld_8300, Rule::Group},
                            {8320, fld_8320, Rule::Group},
                            {8360, fld_8360, Rule::Group},
                            {8340, fld_8340, Rule::Group},
                            {8450, fld_8450, Rule::Group},
                            {8500, fld_8500, Rule::Group},
                            {8518, fld_8518, Rule::Group},
                            {8519, fld_8519, Rule::Group},
                            {8521, fld_exp_8521, Rule::Conditional},
                            {8590, fld_exp_8590, Rule::Conditional},
                            {8760, fld_exp_8760, Rule::Conditional},
                            {9275, fld_exp_9275, Rule::Conditional},
                            {9224, fld_exp_9224, Rule::Conditional},
                            {8690, fld_exp_8690, Rule::Conditional},
                            {8710, fld_exp_8710, Rule::Conditional},
                            {8960, fld_exp_8960, Rule::Conditional},
                            {8871, fld_exp_8871, Rule::Conditional},
                            {8523, fld_exp_8523, Rule::Conditional},
                            {9281, fld_exp_9281, Rule::Conditional},
                            {8810, fld_exp_8810, Rule::Conditional},
                            {8811, fld_exp_8811, Rule::Conditional},
                            {8860, fld_exp_8860, Rule::Conditional},
                            {9180, fld_exp_9180, Rule::Conditional},
                            {8910, fld_exp_8910, Rule::Conditional},
                            {9060, fld_exp_9060, Rule::Conditional},
                            {9200, fld_exp_9200, Rule::Conditional},
                            {9220, fld_exp_9220, Rule::Conditional},
                            {9270, fld_exp_9270, Rule::Conditional},
                            {9936, fld_cca, Rule::Conditional},
                            {9368, fld_exp_total, Rule::Conditional},
                            {9369, fld_9369, Rule::Always},
                            {9974, fld_9974, Rule::Conditional},
                            {9943, fld_9943, Rule::Conditional},
                            {9945, fld_9945, Rule::Conditional},
                            {9946, fld_9946, Rule::Always},
                            {9931, fld_9931, Rule::Conditional},
                            {9932, fld_9932, Rule::Conditional},
                            {9933, fld_9933, Rule::Conditional},
                            {9925, m_areaB.total, Rule::Conditional},
                            {9927, m_areaC.total, Rule::Conditional},
                            {9926, m_areaD.total, Rule::Conditional},
                            {9928, m_areaE.total, Rule::Conditional},
                            {9923, fld_9923, Rule::Conditional},
                            {9924, fld_9924, Rule::Conditional},
                        },
                        fld_IsBusiOrProf.m_value == kBusinessIncome);
}

// An ordered_json object keeps its keys in the order they were first inserted, so the order of
// these calls is the filing order of the keys. Moving a call moves its key in the submission.
void TaxData_T2125_New::WriteJsonFileHeader(unsigned char /*mode*/, ordered_json &submission)
{
    // The full name, the social insurance number and the business name are passed with IfNotEmpty;
    // the other texts, from the address on, are passed with Always. Changing the presence of a key
    // therefore changes which submissions carry it when the field is blank.
    writeStatementText(submission, "fullName", fld_name, TextPresence::IfNotEmpty);
    writeStatementText(submission, "socialInsuranceNumber", fld_SIN, TextPresence::IfNotEmpty);
    writeStatementText(submission, "businessName", fld_businessname, TextPresence::IfNotEmpty);
    // One presence setting covers the whole address: street, town, province and postal code go to
    // the helper together.
    writeBusinessAddress(submission, fld_businessaddr, fld_town, fld_iProv, fld_postcode, TextPresence::Always);
    writeStatementText(submission, "businessAccountNumber", fld_GSTNumber, TextPresence::Always);
    writeFiscalPeriod(submission, fld_beginperiod, fld_endperiod);
    // The comparison turns the stored number into a JSON true or false; without it the key would
    // carry a number.
    submission["finalBusinessYearIndicator"] = fld_bLastYear.m_value != 0;
    writeStatementText(submission, "mainProductOrService", fld_mainprod, TextPresence::Always);
    writeStatementText(submission, "naicsCode", fld_industrycode, TextPresence::Always);
    writeAccountingMethod(submission, fld_accountmethod);
    writePartnershipPercent(submission, fld_percentowner);
}

// The mode is only passed on from here. WriteFreeData and WriteJsonFileHeader leave theirs
// unnamed, so the lines and the identification they write are the same for every mode.
void TaxData_T2125_New::WriteJsonFile(unsigned char mode, ordered_json &submission)
{
    writeStatementSubmission(*this, mode, submission);
}
