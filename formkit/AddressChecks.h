#pragma once

#include "CString.h"
#include "formkit_global.h"

#include <list>

class CIntField;
class CStringField;

// Checks and clean-up of the free-text parts of a return: names, address
// lines, whole address blocks, telephone numbers and e-mail addresses.
// Character rules see each character by its Latin-1 value (a character above
// 255 counts as 0); the 8-bit name checks take each byte as one Latin-1
// character. Only the address-block checks produce messages.

// ---- Text and names ----------------------------------------------------------

// Every character belongs to the set the electronic filing accepts; empty
// text passes.
FORMKIT_EXPORT bool CheckT2ValidChar(CString const &text);
// Every character is a space or an IsAlphaChar character.
FORMKIT_EXPORT bool CheckIsAlphaOrSpace(CString const &text);
// Personal and business names: a letter first, a letter, digit or hyphen
// last, and none of the signs "#$%&()*+,/:;<=>?@[\]^_`{|}~ or the double
// quote in between. Empty text passes.
FORMKIT_EXPORT bool CheckName(char const *name);
FORMKIT_EXPORT bool CheckSpouseName(char const *name);
FORMKIT_EXPORT bool CheckBusiName(CString const &name);
// Letters (accented too), digits, space, apostrophe, hyphen, period, slash.
FORMKIT_EXPORT bool CheckCityName(CString const &city);
// Care-of line and street line. Both trim the caller's text in place and
// refuse any line holding "c/o" or "a/s"; empty text passes.
FORMKIT_EXPORT bool CheckAddrCO(CString &line);
FORMKIT_EXPORT bool CheckAddress(CString &line);
// True when any character of the text is one of the given bytes.
FORMKIT_EXPORT bool StringHasChars(CString const &text, char const *chars);
// A copy without "c/o " and "C/O ".
FORMKIT_EXPORT CString GetPurifiedAddr(CString const &address);

// ---- Address blocks ----------------------------------------------------------

// Checks one address block and appends a message for each missing or
// invalid part, in the order street, city, country, province or state,
// postal code. Each message is `format` filled with the part's label and
// `blockName` (e.g. "%s in [%s] is empty or invalid."). The country is 0 when
// none is chosen, 1 for Canada, 2 for the United States. Adds the number of
// messages to `errorCount` and returns it.
FORMKIT_EXPORT int validateAddr(long &errorCount, std::list<CString> &messages,
                                CStringField const &streetNumber, CStringField const &streetName,
                                CStringField const &city, CIntField const &province,
                                CIntField const &country, CStringField const &postalCode,
                                char const *format, char const *blockName);
// The same for a block with a single street line (the first text field); the
// second text field is not read.
FORMKIT_EXPORT int validateAddr2(long &errorCount, std::list<CString> &messages,
                                 CStringField const &street, CStringField const &unused,
                                 CStringField const &city, CIntField const &province,
                                 CIntField const &country, CStringField const &postalCode,
                                 char const *format, char const *blockName);

// ---- Telephone numbers -------------------------------------------------------

// The digits of the text; with `padToTen`, "0" is appended up to ten digits.
FORMKIT_EXPORT CString GetRawPhoneStr(CString const &text, bool padToTen);
// At least ten digits, and (unless zeros are allowed) not "0000000000".
FORMKIT_EXPORT bool CheckPhoneNumber(CString const &text, bool zerosAllowed);
FORMKIT_EXPORT bool CheckPhoneNumber(CString const &text);
// The text of a telephone edit: it must hold a digit, parenthesis, hyphen
// or space, then its digits are checked as by CheckPhoneNumber.
FORMKIT_EXPORT bool CheckPhoneFlatEditNumber(CString const &text, bool zerosAllowed);
// False when the number, padded to ten digits, is all zeros (an empty edit).
FORMKIT_EXPORT bool ChkPhoneStrHasSomething(CString const &text);
// Ten digits "6135550100" become "(613)-5550100"; a text that already starts
// with "(" is kept as it is.
FORMKIT_EXPORT void myStringToPhone(char const *digits, CString &phone);

// ---- E-mail ------------------------------------------------------------------

// A plausible address: letters, digits, ".", "_", "-" and one "@"; something
// before the "@", a letter and a "." after it; no leading, trailing or
// doubled period and no period next to the "@".
FORMKIT_EXPORT bool checkEmail(char const *address);
