/*
 * Tests identifiers by fixed layout: length first, then digits or letters at known positions, and
 * for some of them a Luhn check digit. The public checks share a few private helpers, which rely
 * on their callers for null and length tests. A second group of functions does not judge but
 * rewrites, picking digits or postal characters out of free text or bringing a recognised code
 * into its stored form. These return a text in every case, so a caller that needs a verdict must
 * use a check.
 */
#include "Validators.h"

#include "StringHelpers.h"

#include <QRegularExpression>
#include <cstring>

namespace {

// Plain range comparisons keep the result independent of the C locale, unlike the standard
// character functions.
bool isAsciiUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool isAsciiLower(char c)
{
    return c >= 'a' && c <= 'z';
}

bool sameLetterNoCase(char a, char b)
{
    // Only a to z are folded; digits, signs and bytes above 127 must match exactly.
    const auto fold = [](char c) { return isAsciiLower(c) ? char(c - 'a' + 'A') : c; };
    return fold(a) == fold(b);
}

// A count of zero passes, so callers that refuse empty text must test for it themselves. On a
// terminated text the loop cannot run past the end, because the zero byte is not a digit.
bool allDigits(char const *bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        if (!IsDigitChar(bytes[i]))
            return false;
    }
    return true;
}

bool isInAcceptedList(char const *text, char const **accepted)
{
    if (!accepted)
        return false;
    // The list must end with a null pointer, the only thing that stops this loop.
    for (char const **entry = accepted; *entry; ++entry) {
        if (stricmp(text, *entry) == 0)
            return true;
    }
    return false;
}

// Luhn test over `count` digits: the last one is the check digit; every digit
// an odd distance away from it is doubled and contributes the sum of its two
// digits; the check digit must bring the total to a multiple of ten.
bool passesLuhn(char const *digits, size_t count)
{
    if (count == 0)
        return false;
    const size_t checkIndex = count - 1;
    int sum = 0;
    for (size_t i = 0; i < checkIndex; ++i) {
        int value = digits[i] - '0';
        // Distance is counted from the check digit, so the rule holds for odd and even lengths.
        // For "182" the 1 stays, the 8 becomes 16 and adds 7, the sum is 8 and the expected check
        // digit is 2.
        if ((checkIndex - i) % 2 == 1) {
            value *= 2;
            value = value / 10 + value % 10;
        }
        sum += value;
    }
    // A sum that is already a multiple of ten needs 0; the subtraction alone would give 10, which
    // no digit can match.
    const int expected = sum % 10 == 0 ? 0 : 10 - sum % 10;
    return digits[checkIndex] - '0' == expected;
}

// Program account number: a nine-digit root (the business number), a
// two-letter program identifier and a four-digit reference number.
bool CheckBusiNumProgram(char const *text, char const *program, bool testCheckDigit)
{
    // The exact length makes the fixed offsets 9, 10 and 11 below valid.
    if (!text || std::strlen(text) != 15)
        return false;
    // Nine zeros would pass the Luhn test, as their sum is 0 and the check digit 0, so they are
    // refused separately, also when the check digit is not tested.
    if (std::strncmp(text, "000000000", 9) == 0)
        return false;
    if (!allDigits(text, 9))
        return false;
    if (testCheckDigit) {
        // CheckMod10 measures its argument up to the terminating zero, so the root has to be cut
        // out into a text of its own.
        const std::string root(text, 9);
        if (!CheckMod10(root.c_str()))
            return false;
    }
    if (!allDigits(text + 11, 4))
        return false;
    // The program must have at least two characters.
    return sameLetterNoCase(text[9], program[0]) && sameLetterNoCase(text[10], program[1]);
}

// Reads exactly six characters and needs no terminating zero, which lets CheckCAPostCode pass a
// bare array.
bool isPostCodeLetterDigitPattern(char const code[6])
{
    for (int i = 0; i < 6; ++i) {
        const bool ok = i % 2 == 0 ? Is26NormalChar(code[i]) : IsDigitChar(code[i]);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

// ---- Character classes ----------------------------------------------------

bool IsDigitChar(char c)
{
    return c >= '0' && c <= '9';
}

bool isNumeric(char c)
{
    return IsDigitChar(c);
}

bool isAlphabetic(char c)
{
    return isAsciiUpper(c) || isAsciiLower(c);
}

bool Is26NormalChar(char c)
{
    return isAlphabetic(c);
}

bool IsAlphaChar(char c)
{
    // strchr also finds the terminating zero of its list, so a zero character has to be excluded
    // first.
    return isAlphabetic(c) || (c != '\0' && std::strchr("-_+$%<>", c) != nullptr);
}

bool isCharDiacritic(QChar c)
{
    const ushort code = c.unicode();
    if (code < 0xC0 || code > 0xFF)
        return false;
    return code != 0xC5 && code != 0xD5 && code != 0xE5 && code != 0xF5;
}

// ---- Whole texts -------------------------------------------------------------

bool IsDigits(char const *text)
{
    // The empty text is refused here because allDigits would accept it.
    if (!text || !*text)
        return false;
    return allDigits(text, std::strlen(text));
}

bool CheckIsDigitStr(CString const &text, int /*width*/)
{
    return isNumericStr(text, true);
}

bool IsAllZeroString(CString text)
{
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text.GetAt(i) != '0')
            return false;
    }
    return true;
}

CString GetNumStr(CString const &text, bool /*unusedFlag*/, int /*unusedWidth*/)
{
    CString digits;
    GetPureDigitStr(text, digits);
    return digits;
}

// Existing content stays in front: "12-3 4" added to "9" gives "91234". GetNumStr starts from an
// empty text for that reason.
void GetPureDigitStr(CString const &text, CString &digits)
{
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text.GetAt(i);
        if (IsDigitChar(c))
            digits.m_str.append(QLatin1Char(c));
    }
}

// ---- Check digits and identifiers -------------------------------------------

bool CheckMod10(char const *digits)
{
    if (!digits)
        return false;
    const size_t length = std::strlen(digits);
    // Even lengths are refused before the digits are looked at, so identifiers of even length have
    // to call passesLuhn directly.
    if (length == 0 || length % 2 == 0)
        return false;
    if (!allDigits(digits, length))
        return false;
    return passesLuhn(digits, length);
}

bool CheckSIN(char const *sin, char const **accepted)
{
    if (!sin)
        return false;
    // The list is consulted first, so an accepted entry may have any length and need not pass the
    // Luhn test.
    if (isInAcceptedList(sin, accepted))
        return true;
    return std::strlen(sin) == 9 && CheckMod10(sin);
}

bool CheckSIN(char const *sin)
{
    return CheckSIN(sin, nullptr);
}

bool CheckNISAPIN(char const *pin)
{
    if (!pin || std::strlen(pin) != 8 || !allDigits(pin, 8))
        return false;
    if (pin[0] != '0' && pin[0] != '1' && pin[0] != '2')
        return false;
    // CheckMod10 would refuse eight digits for their even length, hence the direct call; the digit
    // test above is what makes it valid.
    return passesLuhn(pin, 8);
}

bool CheckBusiNum2(char const *number)
{
    if (!number)
        return false;
    // Must come before the layout check, which would refuse a text of two characters.
    if (stricmp(number, "NR") == 0)
        return true;
    return CheckBusiNumProgram(number, "RC", true);
}

bool CheckGSTAccountNumber(CString const &number)
{
    // The length test that follows counts UTF-8 bytes, not characters.
    const std::string bytes = number.toStdStringUTF8();
    return CheckBusiNumProgram(bytes.c_str(), "RT", false);
}

bool CheckPartnershipID(char const *id)
{
    // Same layout as a program account number, but an all-zero root is not
    // refused here.
    if (!id || std::strlen(id) != 15 || !allDigits(id, 9))
        return false;
    if (!passesLuhn(id, 9))
        return false;
    // The letters are compared in either case, so "rz" passes too.
    if (!sameLetterNoCase(id[9], 'R') || !sameLetterNoCase(id[10], 'Z'))
        return false;
    return allDigits(id + 11, 4);
}

bool CheckTrustNumber(char const *number, char const **accepted)
{
    if (!number)
        return false;
    if (isInAcceptedList(number, accepted))
        return true;
    if (std::strlen(number) != 9)
        return false;
    // A small "a" is refused here, while StoredTrustNumber turns it into a capital; the result can
    // depend on which of the two runs first.
    if (number[0] != 'T' && number[0] != 't' && number[0] != 'A')
        return false;
    return allDigits(number + 1, 8);
}

bool CheckTaxShelterNumber(CString const &number)
{
    // Fixing the length first keeps the character positions read below within the text.
    if (number.GetLength() != 8)
        return false;
    if (!sameLetterNoCase(number.GetAt(0), 'T') || !sameLetterNoCase(number.GetAt(1), 'S'))
        return false;
    for (int i = 2; i < 8; ++i) {
        if (!IsDigitChar(number.GetAt(i)))
            return false;
    }
    return true;
}

bool CheckPartnershipIDOrFileID(CString const &number)
{
    // The length test is needed because CheckIsDigitStr ignores its width and lets an empty text
    // pass.
    return number.GetLength() == 9 && CheckIsDigitStr(number);
}

bool CheckPartnershipNumber(CString const &number)
{
    return CheckPartnershipIDOrFileID(number);
}

bool CheckSREDFieldCode(char const *code)
{
    if (!code || std::strlen(code) != 7)
        return false;
    // The number and places of the points are not tested.
    for (int i = 0; i < 7; ++i) {
        if (!IsDigitChar(code[i]) && code[i] != '.')
            return false;
    }
    return true;
}

bool CheckDate(char const *yyyymmdd)
{
    if (!yyyymmdd)
        return false;
    // Stops at the terminating zero of a shorter text, which is not a digit.
    for (int i = 0; i < 8; ++i) {
        if (!IsDigitChar(yyyymmdd[i]))
            return false;
    }
    return true;
}

bool CheckCountryCode(char const *code)
{
    if (!code || std::strlen(code) != 3)
        return false;
    return isAsciiUpper(code[0]) && isAsciiUpper(code[1]) && isAsciiUpper(code[2]);
}

bool CheckCAPostCode(char const *code)
{
    if (!code)
        return false;
    const size_t length = std::strlen(code);
    // At least six bytes are needed for the copies below; with seven or more, the one at index 3
    // must be the separator.
    if (length < 6)
        return false;
    char bare[6];
    if (length == 6) {
        std::memcpy(bare, code, 6);
    } else {
        if (code[3] != ' ' && code[3] != '-')
            return false;
        // Leaves out the separator: "K1A 0B1" becomes the six bytes K1A0B1.
        std::memcpy(bare, code, 3);
        std::memcpy(bare + 3, code + 4, 3);
    }
    return isPostCodeLetterDigitPattern(bare);
}

bool CheckUSPostCode(char const *code)
{
    if (!code)
        return false;
    const size_t length = std::strlen(code);
    // The lengths fit "12345", "123456789" and "12345-6789"; where a dash stands is not tested.
    if (length != 5 && length != 9 && length != 10)
        return false;
    for (size_t i = 0; i < length; ++i) {
        if (!IsDigitChar(code[i]) && code[i] != '-')
            return false;
    }
    return true;
}

// ---- Raw postal codes --------------------------------------------------------

CString GetCARawPostcode(CString const &text)
{
    CString raw;
    bool letterDue = true;
    for (int i = 0; i < text.GetLength() && raw.GetLength() < 6; ++i) {
        const char c = text.GetAt(i);
        // A character of the wrong kind is skipped, not treated as an error, so text before the
        // code matters: "Ottawa K1A 0B1" gives "O1A0B1". Fewer than six characters come back when
        // the text runs out.
        const bool taken = letterDue ? Is26NormalChar(c) : IsDigitChar(c);
        if (!taken)
            continue;
        raw.m_str.append(QLatin1Char(c));
        letterDue = !letterDue;
    }
    raw.MakeUpper();
    return raw;
}

CString GetRawPostcode(CString const &text)
{
    return GetCARawPostcode(text);
}

namespace {

// Compares the full QChar, so a character above 255 is not first reduced to a Latin-1 value.
bool isUpperAscii(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

bool isDigitAscii(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// "A1A 1A1": the stored form of a postal code, which storing again leaves as it is.
bool isStoredPostalCode(QString const &text)
{
    // The size test comes first and guards the indexing after it.
    return text.size() == 7 && isUpperAscii(text[0]) && isDigitAscii(text[1]) && isUpperAscii(text[2])
           && text[3] == QLatin1Char(' ') && isDigitAscii(text[4]) && isUpperAscii(text[5]) && isDigitAscii(text[6]);
}

// "T12345678": the stored form of a trust account number.
bool isStoredTrustNumber(QString const &text)
{
    if (text.size() != 9 || (text[0] != QLatin1Char('T') && text[0] != QLatin1Char('A')))
        return false;
    for (int i = 1; i < 9; ++i) {
        if (!isDigitAscii(text[i]))
            return false;
    }
    return true;
}

} // namespace

CString StoredPostalCode(CString const &text)
{
    // Texts already in stored form skip the pattern match.
    if (text.m_str.isEmpty() || isStoredPostalCode(text.m_str))
        return text;
    // Static, so the pattern is built once, at the first call that gets this far. The two groups
    // leave out the separator and outer blanks, and the return below joins them with one space.
    static const QRegularExpression postalCode(
        QStringLiteral("^\\s*([A-Za-z][0-9][A-Za-z])[ -]?([0-9][A-Za-z][0-9])\\s*$"));
    const QRegularExpressionMatch match = postalCode.match(text.m_str);
    if (!match.hasMatch())
        return text;
    return CString((match.captured(1) + QLatin1Char(' ') + match.captured(2)).toUpper());
}

CString StoredTrustNumber(CString const &text)
{
    if (text.m_str.isEmpty() || isStoredTrustNumber(text.m_str))
        return text;
    static const QRegularExpression trustNumber(QStringLiteral("^\\s*([TtAa][0-9]{8})\\s*$"));
    const QRegularExpressionMatch match = trustNumber.match(text.m_str);
    // An unrecognised text comes back untouched, with its blanks and letter case.
    if (!match.hasMatch())
        return text;
    return CString(match.captured(1).toUpper());
}

CString GetUSRawPostcode(CString const &text)
{
    CString trimmed = text;
    // Trimming before the cut keeps leading blanks from using up the five characters: "
    // 12345-6789" gives "12345". Nothing tests that the result consists of digits.
    trimmed.TrimLeft();
    trimmed.TrimRight();
    return trimmed.Left(5);
}
