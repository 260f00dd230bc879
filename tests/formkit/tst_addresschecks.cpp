/*
 * Runs the checks for names, cities, address lines, address blocks, phone numbers and e-mail on
 * sample input and compares their answers. Most tests are tables: a slot ending in _data fills the
 * rows, and Qt Test runs the slot of the same name once per row, which fetches the columns by name
 * and type, so both slots must agree on them. The block tests fill an AddressBlock, pass its
 * fields to validateAddr2 or validateAddr, and compare the return value and the message list.
 * Expected messages come from messagesFor, whose wording repeats kFormat, so the two must change
 * together.
 */
#include "AddressChecks.h"
#include "Fields.h"

#include "../support/MessageTexts.h"

#include <QTest>

namespace {

// The first %s takes the field label and the second the block name. messagesFor fills %1 and %2 in
// that same order.
const char kFormat[] = "%s in [%s] is empty or invalid.";
const char kBlock[] = "individual trustee address";

// The fields of one address block as a form holds them.
struct AddressBlock {
    CStringField street{"", 80};
    // The two validators treat this field differently: for validateAddr it carries the street
    // name, with the number in street, while validateAddr2 must not let its content matter.
    CStringField second{"", 80};
    CStringField city{"", 80};
    CIntField province{0, FIELD_ATTR_NONE};
    CIntField country{0, FIELD_ATTR_NONE};
    CStringField postalCode{"", 20};
};

// Gives one message per label in the order of the labels, so a row has to list them in the order
// in which the validator reports them. No labels give an empty list, which stands for a valid
// block.
QStringList messagesFor(QStringList const &labels)
{
    QStringList texts;
    for (const QString &label : labels)
        texts << QString("%1 in [%2] is empty or invalid.").arg(label, kBlock);
    return texts;
}

} // namespace

class TestAddressChecks : public QObject
{
    Q_OBJECT

private slots:
    void filingCharacterSet_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("printable ASCII") << "A-z 0~9 !\"#$%&'()*+,./:;<=>?@[\\]^_`{|}" << true;
        // This row and the next two hold characters outside ASCII that are still accepted: U+00AB
        // and U+00BB, some French letters, and U+00D7.
        QTest::newRow("guillemets") << QString::fromUtf8("\u00abOui\u00bb") << true;
        QTest::newRow("French letters") << QString::fromUtf8("\u00c7a \u00e9t\u00e9 \u00ee\u00fc") << true;
        QTest::newRow("multiplication sign") << QString::fromUtf8("2\u00d73") << true;
        QTest::newRow("euro sign") << QString::fromUtf8("10 \u20ac") << false;
        // U+00F1 belongs to Latin-1 just as the accepted French letters do, so the accepted set is
        // narrower than Latin-1 and a plain test for codes below 256 would not do.
        QTest::newRow("n with tilde") << QString::fromUtf8("Espa\u00f1a") << false;
        QTest::newRow("tab") << "a\tb" << false;
        QTest::newRow("typographic apostrophe") << QString::fromUtf8("l\u2019eau") << false;
    }

    void filingCharacterSet()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(CheckT2ValidChar(CString(text)), expected);
    }

    void names_data()
    {
        QTest::addColumn<QByteArray>("latin1");
        QTest::addColumn<bool>("expected");
        QTest::newRow("empty") << QByteArray("") << true;
        QTest::newRow("apostrophe and hyphen") << QByteArray("O'Brien-Smith") << true;
        // Byte 0xC9 is a capital E with acute accent in Latin-1. The escape ends at the "l"
        // because that is no hex digit; a letter from a to f in its place would be read as part of
        // the escape.
        QTest::newRow("accented first letter") << QByteArray("\xc9lise") << true;
        // Byte 0xC5 is a letter in Latin-1 too, yet it may not start a name.
        QTest::newRow("ring A is not accented") << QByteArray("\xc5sa") << false;
        QTest::newRow("hyphen first") << QByteArray("-Ann") << false;
        QTest::newRow("digit first") << QByteArray("1Ann") << false;
        QTest::newRow("comma inside") << QByteArray("Ann,Lee") << false;
        QTest::newRow("slash inside") << QByteArray("Ann/Lee") << false;
        QTest::newRow("period inside") << QByteArray("St. John") << true;
        QTest::newRow("exclamation inside") << QByteArray("Hey!Jo") << true;
        // The place of a character matters: a period passes inside "St. John" but not at the end,
        // while a hyphen passes at the end but not at the start.
        QTest::newRow("period last") << QByteArray("Ann.") << false;
        QTest::newRow("hyphen last") << QByteArray("Ann-") << true;
        QTest::newRow("digit last") << QByteArray("Louis 14") << true;
        QTest::newRow("one letter") << QByteArray("A") << true;
        QTest::newRow("two characters") << QByteArray("A1") << true;
        // Even in a name of two characters the last one is tested by itself: "A1" passes, "A,"
        // does not.
        QTest::newRow("two characters, bad last") << QByteArray("A,") << false;
    }

    void names()
    {
        QFETCH(QByteArray, latin1);
        QFETCH(bool, expected);
        // The three checks have to give the same answer on each row. The first two take a char
        // pointer, the third a CString.
        QCOMPARE(CheckName(latin1.constData()), expected);
        QCOMPARE(CheckSpouseName(latin1.constData()), expected);
        QCOMPARE(CheckBusiName(CString(latin1.constData())), expected);
    }

    void cityNames()
    {
        QVERIFY(CheckCityName(CString("")));
        QVERIFY(CheckCityName(CString(QString::fromUtf8("Saint-J\u00e9r\u00f4me"))));
        QVERIFY(CheckCityName(CString("St. John's")));
        // City names are looser than personal names here: a leading digit and a slash both pass,
        // and both are refused by the name checks.
        QVERIFY(CheckCityName(CString("100 Mile House/Exeter")));
        QVERIFY(!CheckCityName(CString("Ottawa, ON")));
        // The first and last letters, U+0141 and U+017A, lie beyond Latin-1.
        QVERIFY(!CheckCityName(CString(QString::fromUtf8("\u0141\u00f3d\u017a"))));
    }

    void addressLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("street");
        QTest::addColumn<bool>("careOf");
        QTest::newRow("empty") << "" << true << true;
        // This is the one row where the two checks disagree. The line has both a comma and a '#',
        // so it doesn't tell which of them the care-of check refuses.
        QTest::newRow("street with unit") << "12 Main St., Apt #4" << true << false;
        QTest::newRow("care-of name") << "John & Mary O'Neil" << true << true;
        QTest::newRow("starts with #") << "#4 12 Main St" << false << false;
        QTest::newRow("starts with period") << ".12 Main St" << false << false;
        QTest::newRow("ends with hyphen") << "12 Main St-" << false << false;
        QTest::newRow("ends with parenthesis") << "12 Main St (rear)" << false << false;
        // A period may end a line although it may not start one, unlike the hyphen and the
        // parenthesis in the rows above, which are refused at the end.
        QTest::newRow("ends with period") << "12 Main St." << true << true;
        // The care-of check refuses the marker as well, whether it stands first or in the middle,
        // so a care-of line has to hold the bare name.
        QTest::newRow("c/o inside") << "12 Main c/o Bob" << false << false;
        QTest::newRow("C/O first") << "C/O Bob" << false << false;
        QTest::newRow("a/s inside") << "Bob a/s Ann" << false << false;
        QTest::newRow("accented") << QString::fromUtf8("12 rue de l'\u00c9glise") << true << true;
        QTest::newRow("colon inside") << "12 Main: rear" << false << false;
    }

    void addressLines()
    {
        QFETCH(QString, line);
        QFETCH(bool, street);
        QFETCH(bool, careOf);
        // Each check gets its own copy because it writes the trimmed text back into its argument.
        // With one shared variable the second check would see what the first had left.
        CString streetLine(line);
        CString careOfLine(line);
        QCOMPARE(CheckAddress(streetLine), street);
        QCOMPARE(CheckAddrCO(careOfLine), careOf);
    }

    void addressLineComesBackTrimmed()
    {
        // The argument is changed in place: the leading space and tab and the trailing spaces go,
        // and the spaces between words stay.
        CString line(" \t12 Main St  ");
        QVERIFY(CheckAddress(line));
        QCOMPARE(line.m_str, QString("12 Main St"));
        // A line of spaces is trimmed to nothing and then passes, as an empty line does.
        CString blank("   ");
        QVERIFY(CheckAddrCO(blank));
        QVERIFY(blank.IsEmpty());
    }

    void smallTextHelpers()
    {
        // The markers "c/o" and "C/O" are removed without leaving a leading or double space, while
        // the mixed-case "C/o" stays in the text.
        QCOMPARE(GetPurifiedAddr(CString("c/o John C/O Mary C/o Ann")).m_str,
                 QString("John Mary C/o Ann"));
        // One character of the set is enough: the text has '#' but no '$'.
        QVERIFY(StringHasChars(CString("12 Main #4"), "#$"));
        QVERIFY(!StringHasChars(CString("12 Main"), "#$"));
        // A character beyond Latin-1 reads as 0 and must not match the end of the set.
        QVERIFY(!StringHasChars(CString(QString::fromUtf8("10 \u20ac")), "#$"));
        // More passes than the name says: '$', '<' and '>' are accepted along with letters and
        // spaces. A digit makes the check fail.
        QVERIFY(CheckIsAlphaOrSpace(CString("ab $ <x>")));
        QVERIFY(!CheckIsAlphaOrSpace(CString("ab1")));
    }

    // Country 1 stands for Canada and 2 for the United States in these rows. Province 9 is valid
    // with country 1 and refused with 2, where 57 is accepted, so a province code has a meaning
    // only together with its country.
    void addressBlock_data()
    {
        QTest::addColumn<QString>("street");
        QTest::addColumn<QString>("city");
        QTest::addColumn<int>("province");
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("postalCode");
        QTest::addColumn<QStringList>("labels");

        QTest::newRow("complete Canadian") << "12 Main St" << "Ottawa" << 9 << 1 << "K1A 0B1"
                                           << QStringList();
        // A postal code passes without its space too, so only the empty city and province 14 are
        // reported.
        QTest::newRow("no city, special jurisdiction")
            << "12 Main St" << "" << 14 << 1 << "K1A0B1" << QStringList({"City", "Province"});
        // Without a country there is no rule for the province or the postal code, so neither
        // province 14 nor the empty code is reported. The street is a single space and counts as
        // empty.
        QTest::newRow("no country stops after it")
            << " " << "" << 14 << 0 << "" << QStringList({"Street address", "City", "Country"});
        QTest::newRow("everything missing in Canada")
            << "" << "  " << 0 << 1 << ""
            << QStringList({"Street address", "City", "Province", "Postal code"});
        QTest::newRow("ZIP code in Canada") << "12 Main St" << "Ottawa" << 9 << 1 << "12345"
                                            << QStringList({"Postal code"});
        QTest::newRow("blank postal code") << "12 Main St" << "Ottawa" << 9 << 1 << "   "
                                           << QStringList({"Postal code"});
        // The label follows the country: the same wrong province field is called "State" here and
        // "Province" in the Canadian rows.
        QTest::newRow("province in United States")
            << "1 Main St" << "Buffalo" << 9 << 2 << "14201" << QStringList({"State"});
        QTest::newRow("postal code in United States")
            << "1 Main St" << "Buffalo" << 57 << 2 << "K1A0B1" << QStringList({"Postal code"});
        QTest::newRow("complete American") << "1 Main St" << "Buffalo" << 57 << 2 << "14201-1234"
                                           << QStringList();
        // With country 5 a province of 0 and an empty postal code are both accepted.
        QTest::newRow("other country") << "1 Rue X" << "Paris" << 0 << 5 << "" << QStringList();
    }

    void addressBlock()
    {
        QFETCH(QString, street);
        QFETCH(QString, city);
        QFETCH(int, province);
        QFETCH(int, country);
        QFETCH(QString, postalCode);
        QFETCH(QStringList, labels);

        AddressBlock block;
        block.street.m_value = street;
        // A filled value that must leave the result unchanged, whatever the row.
        block.second.m_value = "not read";
        block.city.m_value = city;
        block.province.m_value = province;
        block.country.m_value = country;
        block.postalCode.m_value = postalCode;

        // Starting from 3 errors and one earlier message shows that the validator adds to what it
        // is given. A row with two labels must end with a count of 5 and three messages, and a
        // valid row leaves 3 and one.
        long errorCount = 3;
        std::list<CString> messages{CString("earlier message")};
        const int added = validateAddr2(errorCount, messages, block.street, block.second, block.city,
                                        block.province, block.country, block.postalCode, kFormat,
                                        kBlock);
        QCOMPARE(added, labels.size());
        QCOMPARE(errorCount, 3L + labels.size());
        QCOMPARE(messageTexts(messages), QStringList("earlier message") + messagesFor(labels));
    }

    // Compares with a sentence written out in full, because the table test builds its expected
    // texts itself and would not show a wrong order of label and block name as plainly. The city
    // keeps its initial empty value and is the only fault.
    void addressBlockMessageText()
    {
        AddressBlock block;
        block.street.m_value = "12 Main St";
        block.country.m_value = 1;
        block.province.m_value = 9;
        block.postalCode.m_value = "K1A0B1";
        long errorCount = 0;
        std::list<CString> messages;
        validateAddr2(errorCount, messages, block.street, block.second, block.city, block.province,
                      block.country, block.postalCode, kFormat, kBlock);
        QCOMPARE(messageTexts(messages),
                 QStringList("City in [individual trustee address] is empty or invalid."));
    }

    void streetNumberAndName_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("flagged");
        QTest::newRow("both filled") << "12345678" << "Main St" << false;
        // The limit lies between 8 characters, accepted in the row above, and 9, which are
        // flagged.
        QTest::newRow("number of 9 characters") << "123456789" << "Main St" << true;
        QTest::newRow("no number") << " " << "Main St" << true;
        QTest::newRow("no name") << "12" << "" << true;
    }

    void streetNumberAndName()
    {
        QFETCH(QString, number);
        QFETCH(QString, name);
        QFETCH(bool, flagged);
        // All other fields are valid, so a message can only come from the number or the name.
        // Either fault gives the same single label.
        AddressBlock block;
        block.street.m_value = number;
        block.second.m_value = name;
        block.city.m_value = "Ottawa";
        block.country.m_value = 1;
        block.province.m_value = 9;
        block.postalCode.m_value = "K1A0B1";
        long errorCount = 0;
        std::list<CString> messages;
        const int added = validateAddr(errorCount, messages, block.street, block.second, block.city,
                                       block.province, block.country, block.postalCode, kFormat,
                                       kBlock);
        QCOMPARE(added, flagged ? 1 : 0);
        QCOMPARE(messageTexts(messages), flagged ? messagesFor({"Street number/name"}) : QStringList());
    }

    void phoneDigits()
    {
        QCOMPARE(GetRawPhoneStr(CString("(613) 555-0100"), false).m_str, QString("6135550100"));
        // With true, the digits are filled up with zeros on the right to ten: the seven digits
        // 5551234 get three zeros, and an empty text becomes ten zeros.
        QCOMPARE(GetRawPhoneStr(CString("555-1234"), true).m_str, QString("5551234000"));
        QCOMPARE(GetRawPhoneStr(CString(""), true).m_str, QString("0000000000"));
        // Ten is a minimum for the filling and not a cut: 1, the ten digits and the extension 12
        // give 13 digits, and all are kept.
        QCOMPARE(GetRawPhoneStr(CString("1-613-555-0100 x12"), true).m_str, QString("161355501001 2").remove(' '));
    }

    void phoneChecks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<bool>("zerosAllowed");
        QTest::newRow("ten digits") << "(613) 555-0100" << true << true;
        // Only the flag for zeros separates the two columns: ten zeros pass with it and fail
        // without it. Seven digits fail either way, and eleven pass.
        QTest::newRow("all zeros") << "000-000-0000" << false << true;
        QTest::newRow("local number") << "555-1234" << false << false;
        QTest::newRow("eleven digits") << "1-613-555-0100" << true << true;
        QTest::newRow("empty") << "" << false << false;
    }

    void phoneChecks()
    {
        QFETCH(QString, text);
        QFETCH(bool, plain);
        QFETCH(bool, zerosAllowed);
        // Leaving out the second argument must give the same answer as passing false.
        QCOMPARE(CheckPhoneNumber(CString(text)), plain);
        QCOMPARE(CheckPhoneNumber(CString(text), false), plain);
        QCOMPARE(CheckPhoneNumber(CString(text), true), zerosAllowed);
        QCOMPARE(CheckPhoneFlatEditNumber(CString(text), false), plain);
        QCOMPARE(CheckPhoneFlatEditNumber(CString(text), true), zerosAllowed);
    }

    void phoneEditWithoutPhoneCharacters()
    {
        // Allowing zeros does not let a text without digits pass. In the next line the letters and
        // the period before ten digits do no harm.
        QVERIFY(!CheckPhoneFlatEditNumber(CString("abc"), true));
        QVERIFY(CheckPhoneFlatEditNumber(CString("tel.6135550100"), false));
    }

    void phoneHasSomething()
    {
        QVERIFY(!ChkPhoneStrHasSomething(CString("")));
        // Zeros and punctuation count as nothing entered. One other digit is enough, even in an
        // incomplete number such as "(613)".
        QVERIFY(!ChkPhoneStrHasSomething(CString("(000)-0000000")));
        QVERIFY(ChkPhoneStrHasSomething(CString("000-000-0001")));
        QVERIFY(ChkPhoneStrHasSomething(CString("(613)")));
    }

    void phoneText()
    {
        CString phone;
        // The same variable is used for all four calls, so each call has to replace the old text.
        // Text that is already formatted comes out unchanged.
        myStringToPhone("6135550100", phone);
        QCOMPARE(phone.m_str, QString("(613)-5550100"));
        myStringToPhone("(613)-5550100", phone);
        QCOMPARE(phone.m_str, QString("(613)-5550100"));
        // The area code is filled with spaces to three characters, so "61" gives "(61 )-" and an
        // empty text still gives the full frame.
        myStringToPhone("61", phone);
        QCOMPARE(phone.m_str, QString("(61 )-"));
        myStringToPhone("", phone);
        QCOMPARE(phone.m_str, QString("(   )-"));
    }

    void email_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<bool>("expected");
        QTest::newRow("plain") << QByteArray("jo.an@example.com") << true;
        QTest::newRow("underscore and hyphen") << QByteArray("j_o-1@mail-host.ca") << true;
        QTest::newRow("digit before at") << QByteArray("7@x.ca") << true;
        // The period must come after the '@'; the one in "jo.an" does not count.
        QTest::newRow("no period after at") << QByteArray("jo.an@examplecom") << false;
        // A period after the '@' is not enough: with digits alone there the address is refused.
        QTest::newRow("only digits after at") << QByteArray("jo@123.45") << false;
        QTest::newRow("period before at") << QByteArray("jo.@example.com") << false;
        QTest::newRow("period after at") << QByteArray("jo@.example.com") << false;
        QTest::newRow("two periods") << QByteArray("jo..an@example.com") << false;
        QTest::newRow("leading period") << QByteArray(".jo@example.com") << false;
        QTest::newRow("trailing period") << QByteArray("jo@example.com.") << false;
        QTest::newRow("two at signs") << QByteArray("jo@an@example.com") << false;
        QTest::newRow("space in local part") << QByteArray("jo an@example.com") << false;
        QTest::newRow("plus in local part") << QByteArray("jo+an@example.com") << false;
        QTest::newRow("nothing before at") << QByteArray("@example.com") << false;
        // A single digit before the '@' is enough in the row "digit before at", but a single
        // underscore is not.
        QTest::newRow("only underscore before at") << QByteArray("_@example.com") << false;
        QTest::newRow("no at") << QByteArray("jo.example.com") << false;
        QTest::newRow("empty") << QByteArray("") << false;
    }

    void email()
    {
        QFETCH(QByteArray, address);
        QFETCH(bool, expected);
        QCOMPARE(checkEmail(address.constData()), expected);
    }

    void emailNull()
    {
        // Null needs its own test because constData() of a QByteArray never returns null, so no
        // row of the table could pass it.
        QVERIFY(!checkEmail(nullptr));
    }
};

// Runs the tests with a QCoreApplication and no GUI. The .moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestAddressChecks)
#include "tst_addresschecks.moc"
