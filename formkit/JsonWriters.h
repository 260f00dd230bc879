#pragma once

#include "CString.h"
#include "NetfileLineMap.h"
#include "formkit_global.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>

class CDateField;
class CFloatField;
class CIntField;
class CStringField;

// Writers of form fields into an insertion-ordered JSON object, shared by every JSON body the
// program sends (the T3 filing request and its form submissions, the issued-slip batch, the
// web-service requests), so that amounts, dates, addresses and telephone numbers are spelled the
// same way everywhere.
//
// Every value written is a JSON string. A new key goes after the keys already present, so the
// order of the calls is the order of the keys in the body; writing a key that is present replaces
// its value in place. A null target becomes an object on the first write. Text is written as
// UTF-8.

// Selectors of fillJsonAddr and fillJsonPhone.
constexpr int JSON_ADDR_FILING = 0;        // "addressLineOne", "city", "provinceTerritoryState", ...
constexpr int JSON_ADDR_SLIP_SERVICE = 1;  // "street", "city", "state", "country", "post_code"
constexpr int JSON_PHONE_FILING = 0;       // "telephoneNumber": {"countryCode", "areaCode", "localNumber"}
constexpr int JSON_PHONE_SLIP_SERVICE = 101;  // "area_code", "phone_number"

// Result of JsonFloatFieldAsInt when it wrote nothing.
constexpr int JSON_NOTHING_WRITTEN = -100;

// Stores the text without leading and trailing white space under the key. Empty or blank text
// stores nothing and gives false.
FORMKIT_EXPORT bool JsonStringValue(nlohmann::ordered_json &target, char const *key,
                                    CString const &text);

// JsonStringValue on the field's stored text.
FORMKIT_EXPORT bool JsonStringField(nlohmann::ordered_json &target, char const *key,
                                    CStringField const &field);

// Stores the date in the FormatQDate format of the given code (19 gives "yyyy-MM-dd") when the
// field holds a valid date; otherwise stores nothing. Returns 0.
FORMKIT_EXPORT int JsonDateField(nlohmann::ordered_json &target, char const *key,
                                 CDateField const &field, int dateFormat);

// Stores the amount rounded half away from zero to whole dollars (1234.5 -> "1235",
// -2.5 -> "-3"); an amount of 0.009 or less counts as 0. A zero result is stored as "0" only when
// writeZero is not 0; otherwise nothing is stored and the result is JSON_NOTHING_WRITTEN.
// Returns 0 when a value was stored.
FORMKIT_EXPORT int JsonFloatFieldAsInt(nlohmann::ordered_json &target, char const *key,
                                       CFloatField const &field, int writeZero);

// Stores the amount with the given number of decimals. A precision above 99 means: skip an
// amount below 0.009 in absolute value, then use precision - 100. A precision below 1 stores the
// amount rounded half away from zero to whole dollars; otherwise the amount is written in fixed
// notation, unshifted (12.345 held as a double just below it gives "12.34"). Returns 0.
FORMKIT_EXPORT int JsonFloatField(nlohmann::ordered_json &target, char const *key,
                                  CFloatField const &field, int precision);

// Adds the keys of an address to the target. The province and country fields hold rows of
// Global_Provs_Info and Global_Countries_Info.
// JSON_ADDR_SLIP_SERVICE: "street", "city", "state", "country", "post_code", each left out when
// blank. Any other selector: "addressLineOne" and "city" as entered, "provinceTerritoryState" for
// Canada and the United States, "globalPostalZipCode" when there is a postal text, and "country"
// (Canada when no country is chosen).
FORMKIT_EXPORT void fillJsonAddr(nlohmann::ordered_json &target, int selector,
                                 CStringField const &street, CStringField const &city,
                                 CIntField const &province, CStringField const &postalCode,
                                 CIntField const &country);

// Adds a telephone number given as its digits; fewer than ten characters add nothing, and
// characters after the tenth are ignored. JSON_PHONE_SLIP_SERVICE adds "area_code" and
// "phone_number" ("555-1234") and gives 0. Any other selector adds the "telephoneNumber" object
// and gives 1. Gives 0 when nothing was added.
FORMKIT_EXPORT int fillJsonPhone(nlohmann::ordered_json &target, CString const &digits,
                                 int selector);

// Appends one object {"fieldCode": key, "fieldValue": value} per line, in the map's numeric line
// order, to the target array (a null target becomes an array). Returns the number of objects
// appended. A target that is neither null nor an array makes the JSON library throw its
// type_error 308.
FORMKIT_EXPORT int convertNumStrMapToOrderedJson(
    std::map<std::string, CString, fPredicateStrNum> const &lines, nlohmann::ordered_json &target);
