/*
 * Tests the typed text of a return and assembles the messages for incomplete addresses. Names and
 * address lines are handled as Latin-1 bytes, with different rules for the first, last and middle
 * characters. The two block checks differ in their street step and share the rest through
 * checkAddressRest, which reports through an AddressMessages. Telephone checks first reduce the
 * text to its digits with GetRawPhoneStr. The e-mail check makes a few quick refusals, then one
 * pass over the bytes.
 */
#include "AddressChecks.h"

#include "Fields.h"
#include "PostCodeInfo.h"
#include "Validators.h"

#include <QByteArray>
#include <QRegularExpression>

#include <cstring>

namespace {

// The characters of a text by their Latin-1 values; a character above 255
// becomes 0.
QByteArray latin1Values(CString const &text)
{
    QByteArray values;
    values.reserve(text.GetLength());
    for (int i = 0; i < text.GetLength(); ++i)
        values.append(text.GetAt(i));
    return values;
}

bool isOneOf(char c, char const *set)
{
    // strchr also finds the terminating zero of the set, so without the first test a zero
    // character, which a character above 255 turns into, would belong to every set.
    return c != '\0' && std::strchr(set, c) != nullptr;
}

bool isAccented(char c)
{
    // The cast matters because char may be signed: the letter 0xE9 would then be -23, while the
    // cast keeps it at 233, its Latin-1 code.
    return isCharDiacritic(QChar(static_cast<uchar>(c)));
}

bool isLetter(char c)
{
    return isAlphabetic(c) || isAccented(c);
}

bool isLetterOrDigit(char c)
{
    return isLetter(c) || IsDigitChar(c);
}

// ---- Filing character set ----

const unsigned char kLatin1Signs[] = {145, 146, 161, 162, 163, 165, 166, 167, 168, 169, 171,
                                      172, 174, 175, 176, 177, 178, 179, 180, 182, 183, 184,
                                      185, 186, 187, 188, 189, 190, 191, 215, 247};

// À Â Ç È É Ê Ë Î Ï Ô Ö Ù Û Ü and their small forms.
const unsigned char kFrenchLetters[] = {0xC0, 0xC2, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCE,
                                        0xCF, 0xD4, 0xD6, 0xD9, 0xDB, 0xDC, 0xE0, 0xE2,
                                        0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEE, 0xEF, 0xF4,
                                        0xF6, 0xF9, 0xFB, 0xFC};

template <size_t N>
bool isInTable(unsigned char code, unsigned char const (&table)[N])
{
    for (unsigned char entry : table) {
        if (entry == code)
            return true;
    }
    return false;
}

bool isFilingChar(char c)
{
    // Control codes are in neither the ASCII range below nor the tables, so a tab or a line break
    // is refused. Accented letters pass by table: 0xE9 is listed, 0xF1 is not.
    const unsigned char code = static_cast<unsigned char>(c);
    // Space, digits, letters and every printable ASCII punctuation sign.
    if (code >= 0x20 && code <= 0x7E)
        return true;
    return isInTable(code, kLatin1Signs) || isInTable(code, kFrenchLetters);
}

// ---- Names ----

const char kNameForbiddenInside[] = "\"#$%&()*+,/:;<=>?@[\\]^_`{|}~";

// Checks the ends by what they may be, but the middle by what it may not be. Signs on neither
// list, such as a hyphen or a period, therefore pass inside a name: "Smith-Lee" is accepted and
// "Smith/Lee" refused. In a name of one letter that letter is both first and last, and the loop
// does not run.
bool passesNameRule(QByteArray const &name)
{
    const int length = name.size();
    if (length == 0)
        return true;
    if (!isLetter(name.at(0)))
        return false;
    const char last = name.at(length - 1);
    if (!isLetterOrDigit(last) && last != '-')
        return false;
    for (int i = 1; i < length - 1; ++i) {
        const char c = name.at(i);
        if (isLetterOrDigit(c) || c == ' ' || c == '\'')
            continue;
        if (isOneOf(c, kNameForbiddenInside))
            return false;
    }
    return true;
}

// ---- Address lines ----

const char kLineEdgeSigns[] = "-`\\/&()<>{}[]#.";
// These are the edge signs without the period, so "King St." may end with one while ".5 King" is
// refused at its start.
const char kLineEndSigns[] = "-`\\/&()<>{}[]#";

// The rule shared by every address line. Trims the caller's text in place.
bool CheckAddrLine(CString &line)
{
    line.TrimLeft();
    line.TrimRight();
    if (line.IsEmpty())
        return true;
    for (char const *careOf : {"C/O", "c/o", "A/S", "a/s"}) {
        if (line.Find(careOf) >= 0)
            return false;
    }
    if (isOneOf(line.GetAt(0), kLineEdgeSigns))
        return false;
    if (isOneOf(line.GetAt(line.GetLength() - 1), kLineEndSigns))
        return false;
    return true;
}

// The caller's set widens the middle alone; the ends keep their stricter rule. With the street
// set, "12 King St #4" passes because the # is inside, and "12 King St (rear)" fails on its
// closing parenthesis.
bool passesAddressCharacters(CString const &line, char const *middleSet)
{
    const QByteArray chars = latin1Values(line);
    const int length = chars.size();
    if (length == 0)
        return true;
    if (!isLetterOrDigit(chars.at(0)))
        return false;
    const char last = chars.at(length - 1);
    if (!isLetterOrDigit(last) && last != '.')
        return false;
    for (int i = 1; i < length - 1; ++i) {
        const char c = chars.at(i);
        if (!isLetterOrDigit(c) && !isOneOf(c, middleSet))
            return false;
    }
    return true;
}

// ---- Address blocks ----

class AddressMessages
{
public:
    // Holds the list by reference and the format and block name by pointer, so they must outlive
    // this object. A null block name becomes empty text, as it is passed on as a string argument.
    AddressMessages(std::list<CString> &messages, char const *format, char const *blockName)
        : m_messages(messages), m_format(format), m_blockName(blockName ? blockName : "")
    {
    }

    void add(char const *label)
    {
        CString message;
        message.sprintf2023(m_format, label, m_blockName);
        m_messages.push_back(message);
        ++m_added;
    }

    int added() const { return m_added; }

private:
    std::list<CString> &m_messages;
    char const *m_format;
    char const *m_blockName;
    int m_added = 0;
};

bool isPostalCodeValid(CStringField const &postalCode, bool (*check)(char const *))
{
    if (postalCode.IsEmptyIfRemoveBlank())
        return false;
    return check(postalCode.m_value.toStdStringUTF8().c_str());
}

// City, country, province or state and postal code: the steps after the
// street, common to both address blocks.
void checkAddressRest(AddressMessages &out, CStringField const &city, CIntField const &province,
                      CIntField const &country, CStringField const &postalCode)
{
    if (city.IsEmptyIfRemoveBlank())
        out.add("City");
    // The country decides how the province and postal code are tested. With 0 there is no rule to
    // test them by, so the country message stands for all three; a country other than 0, 1 or 2 is
    // checked no further.
    switch (country.m_value) {
    case 0:
        out.add("Country");
        return;
    case 1:
        if (!isCanProv(province.m_value))
            out.add("Province");
        if (!isPostalCodeValid(postalCode, CheckCAPostCode))
            out.add("Postal code");
        return;
    case 2:
        if (!isUsaState(province.m_value))
            out.add("State");
        if (!isPostalCodeValid(postalCode, CheckUSPostCode))
            out.add("Postal code");
        return;
    default:
        return;
    }
}

} // namespace

// ---- Text and names ----------------------------------------------------------

bool CheckT2ValidChar(CString const &text)
{
    for (int i = 0; i < text.GetLength(); ++i) {
        if (!isFilingChar(text.GetAt(i)))
            return false;
    }
    return true;
}

bool CheckIsAlphaOrSpace(CString const &text)
{
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text.GetAt(i);
        if (c != ' ' && !IsAlphaChar(c))
            return false;
    }
    return true;
}

bool CheckName(char const *name)
{
    return passesNameRule(QByteArray(name ? name : ""));
}

bool CheckSpouseName(char const *name)
{
    return CheckName(name);
}

bool CheckBusiName(CString const &name)
{
    return passesNameRule(latin1Values(name));
}

bool CheckCityName(CString const &city)
{
    for (int i = 0; i < city.GetLength(); ++i) {
        const char c = city.GetAt(i);
        if (!isLetterOrDigit(c) && !isOneOf(c, " '-./"))
            return false;
    }
    return true;
}

bool CheckAddrCO(CString &line)
{
    // CheckAddrLine has to run first: it trims the line, and a trailing blank left in place would
    // fail the last-character rule.
    return CheckAddrLine(line) && passesAddressCharacters(line, " &'-./");
}

bool CheckAddress(CString &line)
{
    return CheckAddrLine(line) && passesAddressCharacters(line, " #&'(),-./");
}

bool StringHasChars(CString const &text, char const *chars)
{
    if (!chars)
        return false;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (isOneOf(text.GetAt(i), chars))
            return true;
    }
    return false;
}

CString GetPurifiedAddr(CString const &address)
{
    CString purified = address;
    purified.Replace("c/o ", "");
    purified.Replace("C/O ", "");
    return purified;
}

// ---- Address blocks ----------------------------------------------------------

int validateAddr(long &errorCount, std::list<CString> &messages, CStringField const &streetNumber,
                 CStringField const &streetName, CStringField const &city,
                 CIntField const &province, CIntField const &country,
                 CStringField const &postalCode, char const *format, char const *blockName)
{
    AddressMessages out(messages, format, blockName);
    if (streetNumber.IsEmptyIfRemoveBlank() || streetNumber.m_value.GetLength() > 8
        || streetName.IsEmptyIfRemoveBlank())
        out.add("Street number/name");
    checkAddressRest(out, city, province, country, postalCode);
    // The count is added, not set, so a caller can total several blocks, while the return value is
    // for this block alone. A blank street, a blank city and country 0 give three messages and
    // raise a count of 2 to 5.
    errorCount += out.added();
    return out.added();
}

int validateAddr2(long &errorCount, std::list<CString> &messages, CStringField const &street,
                  CStringField const & /*unused*/, CStringField const &city,
                  CIntField const &province, CIntField const &country,
                  CStringField const &postalCode, char const *format, char const *blockName)
{
    AddressMessages out(messages, format, blockName);
    if (street.IsEmptyIfRemoveBlank())
        out.add("Street address");
    checkAddressRest(out, city, province, country, postalCode);
    errorCount += out.added();
    return out.added();
}

// ---- Telephone numbers -------------------------------------------------------

CString GetRawPhoneStr(CString const &text, bool padToTen)
{
    CString digits;
    GetPureDigitStr(text, digits);
    // Padding goes on the right, so the typed digits keep their places: "613" becomes
    // "6130000000". More than ten digits are not cut.
    while (padToTen && digits.GetLength() < 10)
        digits.m_str.append(QLatin1Char('0'));
    return digits;
}

bool CheckPhoneNumber(CString const &text, bool zerosAllowed)
{
    // Taken without padding, since padded text would reach ten digits and pass the length test
    // below.
    const CString digits = GetRawPhoneStr(text, false);
    if (digits.GetLength() < 10)
        return false;
    return zerosAllowed || digits.Compare("0000000000") != 0;
}

bool CheckPhoneNumber(CString const &text)
{
    return CheckPhoneNumber(text, false);
}

bool CheckPhoneFlatEditNumber(CString const &text, bool zerosAllowed)
{
    static const QRegularExpression phoneChars(QStringLiteral("[0-9\\(\\)\\- ]+"));
    if (!phoneChars.match(text.m_str).hasMatch())
        return false;
    return CheckPhoneNumber(GetRawPhoneStr(text, false), zerosAllowed);
}

bool ChkPhoneStrHasSomething(CString const &text)
{
    // Padding turns an empty edit into "0000000000", the same as typed zeros, and both give false.
    // A single 5 becomes "5000000000" and counts as something.
    const CString digits = GetRawPhoneStr(text, true);
    return !(digits.Left(3).Compare("000") == 0 && digits.Mid(3, 7).Compare("0000000") == 0);
}

void myStringToPhone(char const *digits, CString &phone)
{
    phone = digits;
    if (phone.IsEmpty() || phone.GetAt(0) != '(') {
        phone.m_str.insert(0, QLatin1Char('('));
        // Index 4 counts the parenthesis just inserted: the text is "(6135550100" by now, and ")-"
        // goes in after the 613.
        phone.m_str.insert(4, QLatin1String(")-"));
    }
}

// ---- E-mail ------------------------------------------------------------------

bool checkEmail(char const *address)
{
    if (!address || !*address)
        return false;
    if (!std::strchr(address, '@'))
        return false;
    // Refused here because the loop below looks at one character at a time and does not see which
    // ones are neighbours.
    if (std::strstr(address, ".@") || std::strstr(address, "@.") || std::strstr(address, ".."))
        return false;
    const size_t length = std::strlen(address);
    if (address[0] == '.' || address[length - 1] == '.')
        return false;

    bool atSeen = false;
    bool letterOrDigitBefore = false;
    bool letterAfter = false;
    bool periodAfter = false;
    for (size_t i = 0; i < length; ++i) {
        const char c = address[i];
        if (c == '@') {
            if (atSeen)
                return false;
            atSeen = true;
            continue;
        }
        if (!isAlphabetic(c) && !IsDigitChar(c) && !isOneOf(c, "._-"))
            return false;
        if (!atSeen) {
            letterOrDigitBefore = letterOrDigitBefore || isAlphabetic(c) || IsDigitChar(c);
        } else {
            letterAfter = letterAfter || isAlphabetic(c);
            periodAfter = periodAfter || c == '.';
        }
    }
    return atSeen && letterOrDigitBefore && letterAfter && periodAfter;
}
