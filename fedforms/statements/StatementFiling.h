#pragma once

#include "fedforms_global.h"

#include "NetfileLineMap.h"

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>

class CDateField;
class CFloatField;
class CIntField;
class CStringField;

// The pieces of a statement's submission in the T3 filing request (the business, farming,
// fishing and rental statements each send one object of their own): its lines and the parts of
// its header that the statements share. Keys go into the object in the order of the calls.

// How a line of a statement's line table is filed.
enum class StatementLineRule {
    Conditional, // only when the amount rounds to a whole dollar other than 0
    Always,      // always: the whole dollars, or "1" when they are 0
    Group,       // as Conditional, and only while the statement files its group of lines
};

// One line of a statement's line table: the line code, the amount filed under it, its rule.
struct StatementLine {
    int code;
    CFloatField const &amount;
    StatementLineRule rule;
};

// Writes the lines of the table into the map, in the table's order (the map orders them by code).
// Lines of the Group rule are written only when `groupFiled` is set (the business statement's
// cost of goods sold, filed only for business income).
FEDFORMS_EXPORT void writeStatementLines(NetfileLineMap &lines, std::initializer_list<StatementLine> table,
                                         bool groupFiled = true);

// Whether a text key is written when the text is blank.
enum class TextPresence {
    Always,     // the trimmed text, also when empty
    IfNotEmpty, // only when the trimmed text is not empty
};

// The trimmed text under the key, as UTF-8.
FEDFORMS_EXPORT void writeStatementText(nlohmann::ordered_json &submission, char const *key,
                                        CStringField const &text, TextPresence presence);

// "businessAddress": {"streetAddress", "city", "province", "postalCode"}. Street and city as the
// statement says; for a province or territory (1 to 13) its two-letter code and the raw postal
// code (letters and digits only, upper case), else no province and the postal code trimmed.
FEDFORMS_EXPORT void writeBusinessAddress(nlohmann::ordered_json &submission, CStringField const &street,
                                          CStringField const &city, CIntField const &province,
                                          CStringField const &postalCode, TextPresence streetAndCity);

// "fiscalPeriodStart" and "fiscalPeriodEnd" as "yyyy-MM-dd"; "0000-00-00" for a date not set.
FEDFORMS_EXPORT void writeFiscalPeriod(nlohmann::ordered_json &submission, CDateField const &start,
                                       CDateField const &end);

// "accountingMethodType": "ACCRUAL" for 0, "CASH" for any other value (the unset -1 included).
FEDFORMS_EXPORT void writeAccountingMethod(nlohmann::ordered_json &submission, CIntField const &method);

// "partnershipPercent": the percentage cut toward zero to a whole number (33.9 gives 33).
FEDFORMS_EXPORT void writePartnershipPercent(nlohmann::ordered_json &submission, CFloatField const &percent);

// "returnLines": one {"fieldCode", "fieldValue"} object per line, in the numeric order of the codes.
FEDFORMS_EXPORT void writeReturnLines(nlohmann::ordered_json &submission, NetfileLineMap const &lines);

// A statement's whole submission: its identification keys (WriteJsonFileHeader), then
// "returnLines" from its own line map (WriteFreeData).
template <class Statement>
void writeStatementSubmission(Statement &statement, unsigned char mode, nlohmann::ordered_json &submission)
{
    statement.WriteJsonFileHeader(mode, submission);
    NetfileGenObjParamStruct lines;
    lines.mode = mode;
    lines.reserved = 0;
    statement.WriteFreeData(mode, &lines);
    writeReturnLines(submission, lines.lines);
}
