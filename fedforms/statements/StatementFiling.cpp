/*
 * Turns a statement's fields into the pieces of its filing object. Amounts go through a table of
 * line rules into a line map, which writeReturnLines() later converts to a JSON array. The header
 * functions write their keys straight into the submission, so the order of the calls fixes the
 * order of the keys. They share no state beyond the objects passed in.
 */
#include "statements/StatementFiling.h"

#include "t3ret/T3JsonText.h"

#include "CodeTables.h"
#include "Fields.h"
#include "JsonWriters.h"
#include "PostCodeInfo.h"
#include "Validators.h"

#include <nlohmann/json.hpp>
#include <algorithm>
#include <cmath>
#include <limits>

using nlohmann::ordered_json;

void writeStatementLines(NetfileLineMap &lines, std::initializer_list<StatementLine> table, bool groupFiled)
{
    for (StatementLine const &line : table) {
        switch (line.rule) {
        case StatementLineRule::Always:
            setNetfileAlwaysPresentLine(lines, line.code, line.amount.m_value);
            break;
        case StatementLineRule::Group:
            // With the group off, its lines are left out of the map even when their amounts are
            // not 0.
            if (groupFiled)
                setNetfileWholeDollarLine(lines, line.code, line.amount.m_value);
            break;
        case StatementLineRule::Conditional:
            setNetfileWholeDollarLine(lines, line.code, line.amount.m_value);
            break;
        }
    }
}

void writeStatementText(ordered_json &submission, char const *key, CStringField const &text,
                        TextPresence presence)
{
    // The two branches differ only for blank text: here the key is left out, while the other
    // branch writes it with an empty string.
    if (presence == TextPresence::IfNotEmpty)
        JsonStringField(submission, key, text);
    else
        submission[key] = t3json::utf8(text.GetTrimedString());
}

void writeBusinessAddress(ordered_json &submission, CStringField const &street, CStringField const &city,
                          CIntField const &province, CStringField const &postalCode, TextPresence streetAndCity)
{
    ordered_json address = ordered_json::object();
    writeStatementText(address, "streetAddress", street, streetAndCity);
    writeStatementText(address, "city", city, streetAndCity);
    // The code table is asked only for a valid province. With province 0 the address gets no
    // "province" key, and the postal code keeps its inner spaces.
    if (isCanProv(province.m_value)) {
        address["province"] = t3json::jurisdictionCode(province.m_value);
        address["postalCode"] = t3json::utf8(GetRawPostcode(postalCode.m_value));
    } else {
        address["postalCode"] = t3json::utf8(postalCode.GetTrimedString());
    }
    // The address is copied into the submission, so it has to be complete by this point.
    submission["businessAddress"] = address;
}

void writeFiscalPeriod(ordered_json &submission, CDateField const &start, CDateField const &end)
{
    submission["fiscalPeriodStart"] = t3json::dateText(start);
    submission["fiscalPeriodEnd"] = t3json::dateText(end);
}

void writeAccountingMethod(ordered_json &submission, CIntField const &method)
{
    submission["accountingMethodType"] = method.m_value == 0 ? "ACCRUAL" : "CASH";
}

void writePartnershipPercent(ordered_json &submission, CFloatField const &percent)
{
    // A percentage field holds 0 to 100 after correction; a value outside the int range (or not a
    // number) from an uncorrected field must not reach the conversion.
    const double value = percent.m_value;
    int whole = 0;
    // Not-a-number and infinite values skip the conversion and file 0. A finite value is clamped
    // first, because converting a double beyond the int range is undefined: 1e12 becomes
    // 2147483647, while 33.9 passes the clamp and is cut to 33.
    if (std::isfinite(value))
        whole = static_cast<int>(std::trunc(std::clamp(value, double(std::numeric_limits<int>::min()),
                                                       double(std::numeric_limits<int>::max()))));
    submission["partnershipPercent"] = whole;
}

void writeReturnLines(ordered_json &submission, NetfileLineMap const &lines)
{
    ordered_json array = ordered_json::array();
    convertNumStrMapToOrderedJson(lines, array);
    submission["returnLines"] = array;
}
