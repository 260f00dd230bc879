// A farming statement in the T3 filing request: one submission of its own, its identification
// and its line map.
#include "t2042/TaxData_T2042New.h"

#include "statements/StatementFiling.h"

#include "NetfileLineMap.h"

#include <nlohmann/json.hpp>

using nlohmann::ordered_json;

// Pairs each filed line code with the field holding its amount. Totals are taken as they stand and
// not recomputed here, so the calculation has to run first. The mode has no effect.
void TaxData_T2042New::WriteFreeData(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    // Without a parameter block there is no line map to fill, so nothing is written.
    if (!param)
        return;
    using Rule = StatementLineRule;
    // Lines marked this way leave the decision to writeStatementLines, while Always is kept for
    // the gross income and the two net income lines.
    constexpr Rule If = Rule::Conditional;
    // The code in front decides where an amount is filed, and it does not always match the field's
    // name or declared number: fld_cca goes to 9936, fld_expense_total to 9898, and fld_9795 to
    // 9795 although it is declared with 8871. Areas C and D go to 9927 and 9926, against numeric
    // order. The two typed other expenses are not listed themselves, only their total under 9790.
    writeStatementLines(param->lines,
                        {
                            // Income; 9659 is the gross income, whatever fld_9659 holds.
                            {9371, fld_inc_1, If},  {9372, fld_inc_2, If},  {9373, fld_inc_3, If},
                            {9374, fld_inc_4, If},  {9375, fld_inc_5, If},  {9376, fld_inc_6, If},
                            {9377, fld_inc_7, If},  {9378, fld_inc_8, If},  {9370, fld_inc_9, If},
                            {9421, fld_inc_11, If}, {9422, fld_inc_12, If}, {9423, fld_inc_13, If},
                            {9424, fld_inc_14, If}, {9420, fld_inc_15, If}, {9425, fld_inc_16, If},
                            {9426, fld_inc_17, If}, {9471, fld_inc_18, If}, {9472, fld_inc_19, If},
                            {9473, fld_inc_20, If}, {9474, fld_inc_21, If}, {9470, fld_inc_22, If},
                            {9476, fld_inc_23, If}, {9477, fld_inc_24, If}, {9520, fld_inc_25, If},
                            {9541, fld_inc_26, If}, {9542, fld_inc_27, If}, {9540, fld_inc_28, If},
                            {9570, fld_inc_29, If}, {9601, fld_inc_30, If}, {9604, fld_inc_31, If},
                            {9605, fld_inc_32, If}, {9600, fld_inc_33, If}, {9659, fld_inc_34, Rule::Always},
                            // Expenses
                            {9661, fld_9661, If}, {9662, fld_9662, If}, {9663, fld_9663, If},
                            {9664, fld_9664, If}, {9711, fld_9711, If}, {9712, fld_9712, If},
                            {9713, fld_9713, If}, {9760, fld_9760, If}, {9764, fld_9764, If},
                            {9795, fld_9795, If}, {9796, fld_9796, If}, {9797, fld_9797, If},
                            {9798, fld_9798, If}, {9799, fld_9799, If}, {9802, fld_9802, If},
                            {9803, fld_9803, If}, {9804, fld_9804, If}, {9805, fld_9805, If},
                            {9808, fld_9808, If}, {9809, fld_9809, If}, {9810, fld_9810, If},
                            {9811, fld_9811, If}, {9814, fld_9814, If}, {9819, fld_9819, If},
                            {9820, fld_9820, If}, {9937, fld_9937, If}, {9938, fld_9938, If},
                            {9790, fld_9790, If}, {9936, fld_cca, If},  {9898, fld_expense_total, If},
                            // Net income
                            {9899, fld_9899, Rule::Always}, {9941, fld_9941, If}, {9942, fld_9942, If},
                            {9943, fld_9943, If}, {9951, fld_9951, If}, {9974, fld_9974, If},
                            {9945, fld_9945, If}, {9946, fld_9946, Rule::Always},
                            // CCA area totals, land and quota
                            {9925, m_areaB.total, If}, {9927, m_areaC.total, If}, {9926, m_areaD.total, If},
                            {9928, m_areaE.total, If}, {9923, fld_9923, If}, {9924, fld_9924, If},
                            {9929, fld_9929, If}, {9930, fld_9930, If},
                            // Equity
                            {9931, fld_9931, If}, {9932, fld_9932, If}, {9933, fld_9933, If},
                        });
}

// ordered_json keeps insertion order, so the order of these calls is the order of the keys in the
// submission, and moving one changes the filed text.
void TaxData_T2042New::WriteJsonFileHeader(unsigned char /*mode*/, ordered_json &submission)
{
    writeStatementText(submission, "fullName", fld_name, TextPresence::Always);
    writeStatementText(submission, "socialInsuranceNumber", fld_SIN, TextPresence::Always);
    writeStatementText(submission, "farmName", fld_farmname, TextPresence::Always);
    // IfNotEmpty marks the texts a statement may lack: the address, the business number and the
    // tax shelter and partnership numbers.
    writeBusinessAddress(submission, fld_farmaddr, fld_town, fld_iProv, fld_postcode, TextPresence::IfNotEmpty);
    writeStatementText(submission, "businessAccountNumber", fld_GSTNumber, TextPresence::IfNotEmpty);
    writeFiscalPeriod(submission, fld_beginperiod, fld_endperiod);
    // The comparison turns the stored number into a JSON true or false, and the key is written for
    // an unticked box too.
    submission["lastYearOfFarmingIndicator"] = fld_bLastYear.m_value != 0;
    writeStatementText(submission, "mainProductOrService", fld_mainprod, TextPresence::Always);
    writeStatementText(submission, "naicsCode", fld_industrycode, TextPresence::Always);
    // Relies on Validate having reported a method of -1, which would otherwise go out as the cash
    // method.
    writeAccountingMethod(submission, fld_accountmethod);
    writeStatementText(submission, "taxShelterIdentificationNumber", fld_taxshelterID, TextPresence::IfNotEmpty);
    writeStatementText(submission, "partnershipBusinessNumber", fld_partnerID, TextPresence::IfNotEmpty);
    writePartnershipPercent(submission, fld_percentowner);
}

void TaxData_T2042New::WriteJsonFile(unsigned char mode, ordered_json &submission)
{
    // The statement passes itself along, so the order of header and lines is settled in the shared
    // writer and not here.
    writeStatementSubmission(*this, mode, submission);
}
