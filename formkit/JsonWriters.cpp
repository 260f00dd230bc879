/*
 * Turns form fields into JSON strings under the caller's keys, leaving out or defaulting values
 * that cannot be written. Text goes through JsonStringValue or a utf8 overload; amounts pass
 * amountOf first and become text in wholeDollars or fixedText. The address and telephone writers
 * choose between two key layouts by their selector. Nothing is kept between calls: the target is
 * all that changes.
 */
#include "JsonWriters.h"

#include "CodeTables.h"
#include "DateUtils.h"
#include "Fields.h"
#include "Validators.h"

#include <QString>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr int kCanadaRow = 1;
constexpr int kUnitedStatesRow = 2;
constexpr int kPhoneDigits = 10;

std::string utf8(CString const &text)
{
    return text.toStdStringUTF8();
}

std::string utf8(QString const &text)
{
    return text.toUtf8().toStdString();
}

// A value that is not a number or not finite carries no amount.
double amountOf(CFloatField const &field)
{
    // NaN and the infinities become 0 here, so the cast in wholeDollars and the digits in
    // fixedText do not have to deal with them.
    return std::isfinite(field.m_value) ? field.m_value : 0.0;
}

// Half away from zero to a whole number; an amount of 0.009 or less in absolute value gives 0.
std::int64_t wholeDollars(double amount)
{
    const double shifted = RoundToWholeDollars(amount);
    // 2^63 is exactly representable; anything at or beyond it is clamped.
    constexpr double kLimit = 9223372036854775808.0;
    // Casting a double outside the 64-bit range is undefined, so such amounts stop at the limits.
    // This test includes 2^63 because the largest integer is 2^63 - 1; the lower one is strict
    // because -2^63 itself fits.
    if (shifted >= kLimit)
        return std::numeric_limits<std::int64_t>::max();
    if (shifted < -kLimit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(shifted);
}

// Fixed notation with the given decimals, rounded from the exact binary value (the double nearest
// 12.345 lies just above it and gives 12.35), with a full stop whatever the locale.
std::string fixedText(double amount, int decimals)
{
    // The largest double has 309 digits before the point, so 400 characters hold them, a sign and
    // the point, with the decimals on top; to_chars cannot run out of space.
    std::string text(400 + std::size_t(decimals), '\0');
    const auto result = std::to_chars(&text[0], &text[0] + text.size(), amount,
                                      std::chars_format::fixed, decimals);
    // to_chars writes no terminator; result.ptr is the end of the number, and the unused rest of
    // the buffer is cut off.
    text.resize(std::size_t(result.ptr - &text[0]));
    return text;
}

// Latin-1 table text as a CString.
CString tableText(char const *text)
{
    // A null from a table lookup becomes empty text, which JsonStringValue then leaves out.
    return CString(text ? text : "");
}

} // namespace

bool JsonStringValue(nlohmann::ordered_json &target, char const *key, CString const &text)
{
    const QString trimmed = text.m_str.trimmed();
    // A key already present keeps its old value when the new text is blank.
    if (trimmed.isEmpty())
        return false;
    target[key] = utf8(trimmed);
    return true;
}

bool JsonStringField(nlohmann::ordered_json &target, char const *key, CStringField const &field)
{
    return JsonStringValue(target, key, field.m_value);
}

int JsonDateField(nlohmann::ordered_json &target, char const *key, CDateField const &field,
                  int dateFormat)
{
    // The result is 0 with or without a valid date, so it does not tell the caller whether a key
    // was written.
    if (field.IsValid()) {
        CString text;
        FormatQDate(text, field.m_value, dateFormat);
        target[key] = utf8(text);
    }
    return 0;
}

int JsonFloatFieldAsInt(nlohmann::ordered_json &target, char const *key, CFloatField const &field,
                        int writeZero)
{
    const std::int64_t rounded = wholeDollars(amountOf(field));
    // The test is on the rounded amount: with writeZero 0, an amount of 0.40 is left out while
    // 0.50 gives "1".
    if (writeZero == 0 && rounded == 0)
        return JSON_NOTHING_WRITTEN;
    target[key] = std::to_string(rounded);
    return 0;
}

int JsonFloatField(nlohmann::ordered_json &target, char const *key, CFloatField const &field,
                   int precision)
{
    const double amount = amountOf(field);
    // With 102, an amount of 0.005 writes nothing and 5 gives "5.00"; with 2, zero gives "0.00".
    // With 100 the remainder is 0, which selects whole dollars.
    if (precision > 99) {
        if (std::fabs(amount) < kAmountZeroTolerance)
            return 0;
        precision -= 100;
    }
    if (precision < 1)
        target[key] = std::to_string(wholeDollars(amount));
    else
        target[key] = fixedText(amount, precision);
    return 0;
}

void fillJsonAddr(nlohmann::ordered_json &target, int selector, CStringField const &street,
                  CStringField const &city, CIntField const &province,
                  CStringField const &postalCode, CIntField const &country)
{
    // Each value here passes JsonStringValue, so it is trimmed and dropped when blank; the other
    // layout writes street and city even when they are empty.
    if (selector == JSON_ADDR_SLIP_SERVICE) {
        JsonStringValue(target, "street", street.m_value);
        JsonStringValue(target, "city", city.m_value);
        JsonStringValue(target, "state", tableText(getJurisdictionCode(province.m_value)));
        JsonStringValue(target, "country", tableText(getCountryAlpha3(country.m_value)));
        JsonStringValue(target, "post_code", GetRawPostcode(postalCode.m_value));
        return;
    }

    target["addressLineOne"] = utf8(street.m_value);
    target["city"] = utf8(city.m_value);

    CString postal;
    // For other countries postal stays empty, so neither the state nor the postal key is written.
    // A Canadian code goes through GetRawPostcode, a United States one is only trimmed.
    if (country.m_value == kCanadaRow || country.m_value == kUnitedStatesRow) {
        if (char const *state = getJurisdictionCode(province.m_value))
            target["provinceTerritoryState"] = utf8(tableText(state));
        if (country.m_value == kCanadaRow)
            postal = GetRawPostcode(postalCode.m_value);
        else
            postal = CString(postalCode.m_value.m_str.trimmed());
    }
    if (!postal.IsEmpty())
        target["globalPostalZipCode"] = utf8(postal);

    const int countryRow = country.m_value <= 0 ? kCanadaRow : country.m_value;
    if (char const *code = getCountryAlpha3(countryRow))
        target["country"] = utf8(tableText(code));
}

int fillJsonPhone(nlohmann::ordered_json &target, CString const &digits, int selector)
{
    // Only the length is tested, so the caller must pass bare digits: "5195551234" splits into
    // "519" and "5551234".
    if (digits.GetLength() < kPhoneDigits)
        return 0;
    const QString area = digits.m_str.left(3);
    const QString local = digits.m_str.mid(3, 7);

    if (selector == JSON_PHONE_SLIP_SERVICE) {
        target["area_code"] = utf8(area);
        target["phone_number"] = utf8(local.left(3) + QLatin1Char('-') + local.mid(3));
        return 0;
    }

    nlohmann::ordered_json telephone = nlohmann::ordered_json::object();
    telephone["countryCode"] = "1";
    telephone["areaCode"] = utf8(area);
    telephone["localNumber"] = utf8(local);
    target["telephoneNumber"] = std::move(telephone);
    return 1;
}

int convertNumStrMapToOrderedJson(std::map<std::string, CString, fPredicateStrNum> const &lines,
                                  nlohmann::ordered_json &target)
{
    int appended = 0;
    for (auto const &line : lines) {
        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
        entry["fieldCode"] = line.first;
        entry["fieldValue"] = utf8(line.second);
        // push_back is what turns a null target into an array, so an empty map leaves a null
        // target null.
        target.push_back(std::move(entry));
        ++appended;
    }
    return appended;
}
