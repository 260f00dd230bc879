/*
 * Pins down the exact JSON text that the writer functions produce from form fields, plain strings
 * and a line map. In the table-driven tests, a slot ending in _data lists rows and the slot of the
 * same name runs once per row, loading the values into fields and calling the writer on a fresh
 * target. The target is then dumped and compared as one string, so key order, spelling and omitted
 * keys are checked together. A target that nothing was written to stays JSON null, which is why
 * rows expecting no output say "null" and not "{}".
 */
#include "Fields.h"
#include "JsonWriters.h"

#include <QTest>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

using Json = nlohmann::ordered_json;

namespace {

// dump() without arguments gives compact text with no spaces and leaves non-ASCII characters
// unescaped as UTF-8, which fromStdString decodes. Expected strings must therefore be compact too.
QString dumped(Json const &json)
{
    return QString::fromStdString(json.dump());
}

// The five address fields a form hands to fillJsonAddr.
struct AddressFields
{
    // The tests overwrite m_value in all five fields, so the initial values here never reach an
    // expected string.
    CStringField street{"", 80};
    CStringField city{"", 80};
    CIntField province{0, FIELD_ATTR_NONE};
    CStringField postal{"", 20};
    CIntField country{0, FIELD_ATTR_NONE};
};

} // namespace

class TestJsonWriters : public QObject
{
    Q_OBJECT

private slots:
    // The "written" column is the writer's return value: true when a key was added, false when the
    // text is blank after trimming.
    void stringValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("json");

        QTest::newRow("blanks around") << "  Jane Doe \t" << true << R"({"k":"Jane Doe"})";
        QTest::newRow("three blanks") << "   " << false << "null";
        QTest::newRow("empty") << "" << false << "null";
        // U+00A0 lies outside ASCII, so trimming that knew only space and tab would keep it and
        // write a key.
        QTest::newRow("no-break space only") << QString(QChar(0xA0)) << false << "null";
        QTest::newRow("accented letter as UTF-8")
            << QString::fromUtf8("Fiducie Hélène") << true
            << QString::fromUtf8(R"({"k":"Fiducie Hélène"})");
    }

    // One row drives both the plain string writer and the field writer, so the two must agree on
    // trimming, on the return value and on leaving the target null for blank text.
    void stringValue()
    {
        QFETCH(QString, text);
        QFETCH(bool, written);
        QFETCH(QString, json);

        Json target;
        QCOMPARE(JsonStringValue(target, "k", CString(text)), written);
        QCOMPARE(dumped(target), json);

        CStringField field("", 80);
        field.m_value = CString(text);
        // A second, empty target is needed; reusing the first would let a key left by
        // JsonStringValue hide a field writer that wrote nothing.
        Json fromField;
        QCOMPARE(JsonStringField(fromField, "k", field), written);
        QCOMPARE(dumped(fromField), json);
    }

    // Ordered JSON keeps insertion order, and writing an existing key replaces its value in place:
    // a=1, b=2, a=3 ends as a=3 followed by b=2, with no duplicate and no move to the end.
    void keysKeepTheirFirstPlace()
    {
        Json target;
        JsonStringValue(target, "a", CString("1"));
        JsonStringValue(target, "b", CString("2"));
        JsonStringValue(target, "a", CString("3"));
        QCOMPARE(dumped(target), QString(R"({"a":"3","b":"2"})"));
    }

    void dateField_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("json");

        // Format 19 gives year-month-day with dashes and zero padding, while 18 gives the same
        // parts without separators.
        QTest::newRow("filing format") << QDate(2025, 3, 1) << 19 << R"({"d":"2025-03-01"})";
        QTest::newRow("eight digits") << QDate(2025, 12, 31) << 18 << R"({"d":"20251231"})";
        QTest::newRow("null date") << QDate() << 19 << "null";
        // 14 September 1752 is the default minimum of Qt's date edit widgets. It is a valid QDate,
        // so a validity check alone would not catch it; the writer has to treat it as blank.
        QTest::newRow("blank widget date") << QDate(1752, 9, 14) << 19 << "null";
    }

    void dateField()
    {
        QFETCH(QDate, date);
        QFETCH(int, format);
        QFETCH(QString, json);

        CDateField field(0, FIELD_ATTR_NONE);
        field.m_value = date;
        Json target;
        // The result is 0 for skipped dates as well as written ones, so only the dumped text tells
        // the two apart.
        QCOMPARE(JsonDateField(target, "d", field, format), 0);
        QCOMPARE(dumped(target), json);
    }

    // A result of -100 means the amount came to zero and was left out; a nonzero writeZero turns
    // the same case into "0" with result 0. Values are expected as JSON strings, not numbers.
    void floatFieldAsInt_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<int>("writeZero");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("json");

        // The skip looks at the rounded amount: 0.4 becomes 0 and is dropped, while 0.5 below
        // becomes 1 and is kept.
        QTest::newRow("0.4 skipped") << 0.4 << 0 << -100 << "null";
        QTest::newRow("0.4 written as zero") << 0.4 << 1 << 0 << R"({"a":"0"})";
        QTest::newRow("0.009 counts as zero") << 0.009 << 0 << -100 << "null";
        QTest::newRow("0.5 rounds up") << 0.5 << 0 << 0 << R"({"a":"1"})";
        // Halves move away from zero on both sides, so -2.5 gives -3; rounding halves up would
        // give -2.
        QTest::newRow("-2.5 away from zero") << -2.5 << 0 << 0 << R"({"a":"-3"})";
        QTest::newRow("-2.4") << -2.4 << 0 << 0 << R"({"a":"-2"})";
        QTest::newRow("1234.5") << 1234.5 << 0 << 0 << R"({"a":"1235"})";
        // 5000000000 is above the unsigned 32-bit limit of 4294967295, so a narrower intermediate
        // integer would break this row.
        QTest::newRow("beyond 32 bits") << 5000000000.4 << 0 << 0 << R"({"a":"5000000000"})";
        // Not-a-number and infinity are both handled as zero: skipped here, written as "0" in the
        // next row because writeZero is 1.
        QTest::newRow("not a number") << std::nan("") << 0 << -100 << "null";
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 1 << 0
                                  << R"({"a":"0"})";
    }

    void floatFieldAsInt()
    {
        QFETCH(double, amount);
        QFETCH(int, writeZero);
        QFETCH(int, result);
        QFETCH(QString, json);

        CFloatField field(0.0, 0);
        field.m_value = amount;
        Json target;
        QCOMPARE(JsonFloatFieldAsInt(target, "a", field, writeZero), result);
        QCOMPARE(dumped(target), json);
    }

    // In these rows, codes 100 and 102 write 0 and 2 decimals and leave zero amounts out, while 0,
    // 2 and 4 give the number of decimals directly and still write a zero.
    void floatField_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("json");

        // The zero test here is finer than in the whole-number writer: 0.005 is dropped but 0.009
        // is kept and becomes 0.01, whereas floatFieldAsInt drops 0.009.
        QTest::newRow("102: 0.005 skipped") << 0.005 << 102 << "null";
        QTest::newRow("102: 0.009 written") << 0.009 << 102 << R"({"a":"0.01"})";
        QTest::newRow("102: -0.009 written") << -0.009 << 102 << R"({"a":"-0.01"})";
        // No shift away from zero: the exact binary value decides (2.675 and 1.005 are held just
        // below their decimal value, 12.345 just above it).
        QTest::newRow("102: 2.675 unshifted") << 2.675 << 102 << R"({"a":"2.67"})";
        QTest::newRow("102: 1.005 unshifted") << 1.005 << 102 << R"({"a":"1.00"})";
        QTest::newRow("102: 12.345 unshifted") << 12.345 << 102 << R"({"a":"12.35"})";
        QTest::newRow("2: zero written") << 0.0 << 2 << R"({"a":"0.00"})";
        QTest::newRow("2: no grouping") << 1234567.5 << 2 << R"({"a":"1234567.50"})";
        QTest::newRow("4 decimals") << 12.5 << 4 << R"({"a":"12.5000"})";
        QTest::newRow("0: 0.004") << 0.004 << 0 << R"({"a":"0"})";
        // With no decimals, halves do go away from zero: -0.5 gives -1 here, and 1234.5 gives 1235
        // under code 100. This differs from the two-decimal rows above.
        QTest::newRow("0: -0.5") << -0.5 << 0 << R"({"a":"-1"})";
        // An amount within the zero tolerance is written as plain "0", without a minus sign.
        QTest::newRow("0: -0.005 is zero") << -0.005 << 0 << R"({"a":"0"})";
        // A precision below zero acts like 0 decimals, so 2.5 becomes 3.
        QTest::newRow("negative precision") << 2.5 << -3 << R"({"a":"3"})";
        QTest::newRow("100: whole dollars") << 1234.5 << 100 << R"({"a":"1235"})";
        QTest::newRow("100: zero skipped") << 0.0 << 100 << "null";
        QTest::newRow("2: not a number as zero") << std::nan("") << 2 << R"({"a":"0.00"})";
        QTest::newRow("102: not a number skipped") << std::nan("") << 102 << "null";
    }

    void floatField()
    {
        QFETCH(double, amount);
        QFETCH(int, precision);
        QFETCH(QString, json);

        CFloatField field(0.0, 0);
        field.m_value = amount;
        Json target;
        // Unlike JsonFloatFieldAsInt, this writer returns 0 even when the amount is skipped.
        QCOMPARE(JsonFloatField(target, "a", field, precision), 0);
        QCOMPARE(dumped(target), json);
    }

    // Selector 0 picks the filing layout and 1 the slip-service layout, which differ in key names,
    // in trimming, in when a province is written and in whether the postal code comes before or
    // after the country.
    void fillJsonAddr_data()
    {
        QTest::addColumn<int>("selector");
        QTest::addColumn<QString>("street");
        QTest::addColumn<QString>("city");
        QTest::addColumn<int>("province");
        QTest::addColumn<QString>("postal");
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("json");

        // Filing form.
        QTest::newRow("filing, Canada")
            << 0 << "1 Main St" << "Ottawa" << 9 << "k1a 0b1" << 1
            << R"({"addressLineOne":"1 Main St","city":"Ottawa","provinceTerritoryState":"ON",)"
               R"("globalPostalZipCode":"K1A0B1","country":"CAN"})";
        // Province 9 and a postal code are supplied but dropped, because the filing layout writes
        // them for Canada and the United States and not for France.
        QTest::newRow("filing, France: no state, no postal code")
            << 0 << "1 Main St" << "Ottawa" << 9 << "k1a 0b1" << 5
            << R"({"addressLineOne":"1 Main St","city":"Ottawa","country":"FRA"})";
        // Country 0 yields the code CAN, yet the province and postal rules do not treat it as
        // Canada, so both keys stay out.
        QTest::newRow("filing, no country counts as Canada for the code only")
            << 0 << "1 Main St" << "Ottawa" << 9 << "k1a 0b1" << 0
            << R"({"addressLineOne":"1 Main St","city":"Ottawa","country":"CAN"})";
        // A Canadian code is upper-cased and loses its inner space (k1a 0b1 becomes K1A0B1); a
        // United States one keeps its hyphen and loses only the outer blanks.
        QTest::newRow("filing, United States: postal text trimmed, not reduced")
            << 0 << "5 Elm Rd" << "Albany" << 57 << " 12207-1234 " << 2
            << R"({"addressLineOne":"5 Elm Rd","city":"Albany","provinceTerritoryState":"NY",)"
               R"("globalPostalZipCode":"12207-1234","country":"USA"})";
        QTest::newRow("filing, Canada without province: row 0 code")
            << 0 << "1 Main St" << "Ottawa" << 0 << "" << 1
            << R"({"addressLineOne":"1 Main St","city":"Ottawa","provinceTerritoryState":"N/A",)"
               R"("country":"CAN"})";
        QTest::newRow("filing, street and city as entered, even empty")
            << 0 << " 1 Main St " << "" << 9 << "K1A0B1" << 1
            << R"({"addressLineOne":" 1 Main St ","city":"","provinceTerritoryState":"ON",)"
               R"("globalPostalZipCode":"K1A0B1","country":"CAN"})";
        // 999 is matched as an id and not used as a row position. An id with no match, such as 77
        // below, leaves the country key out.
        QTest::newRow("filing, Other Country by its id")
            << 0 << "x" << "y" << 0 << "" << 999
            << R"({"addressLineOne":"x","city":"y","country":"OTH"})";
        QTest::newRow("filing, rows outside the tables leave their keys out")
            << 0 << "x" << "y" << 200 << "K1A0B1" << 1
            << R"({"addressLineOne":"x","city":"y","globalPostalZipCode":"K1A0B1","country":"CAN"})";
        QTest::newRow("filing, unknown country")
            << 0 << "x" << "y" << 9 << "" << 77 << R"({"addressLineOne":"x","city":"y"})";

        // Slip-service form.
        QTest::newRow("slip service, Canada")
            << 1 << " 1 Main St " << "Ottawa" << 9 << "K1A-0B1 Ottawa" << 1
            << R"({"street":"1 Main St","city":"Ottawa","state":"ON","country":"CAN",)"
               R"("post_code":"K1A0B1"})";
        // Country 0 writes nothing here, unlike the filing layout, where it becomes CAN. With
        // every part blank or unmatched the target stays null.
        QTest::newRow("slip service, blanks left out")
            << 1 << "" << "  " << 200 << "" << 0 << "null";
        // The slip-service layout writes the state whatever the country is, so France still gets
        // the row 0 code.
        QTest::newRow("slip service, no province writes row 0 code")
            << 1 << "" << "Paris" << 0 << "" << 5
            << R"({"city":"Paris","state":"N/A","country":"FRA"})";
    }

    // The leading :: on the call is required, because inside the class this slot hides the free
    // function of the same name.
    void fillJsonAddr()
    {
        QFETCH(int, selector);
        QFETCH(QString, street);
        QFETCH(QString, city);
        QFETCH(int, province);
        QFETCH(QString, postal);
        QFETCH(int, country);
        QFETCH(QString, json);

        AddressFields address;
        address.street.m_value = CString(street);
        address.city.m_value = CString(city);
        address.province.m_value = province;
        address.postal.m_value = CString(postal);
        address.country.m_value = country;

        Json target;
        ::fillJsonAddr(target, selector, address.street, address.city, address.province,
                       address.postal, address.country);
        QCOMPARE(dumped(target), json);
    }

    void fillJsonAddrAppendsAfterExistingKeys()
    {
        AddressFields address;
        address.street.m_value = CString("1 Main St");
        address.city.m_value = CString("Ottawa");
        address.province.m_value = 9;
        address.postal.m_value = CString("K1A 0B1");
        address.country.m_value = 1;

        // A nested pair whose first element is a string builds an object, so the address keys must
        // join "name" at the top level, after it.
        Json target = {{"name", "Trust"}};
        ::fillJsonAddr(target, JSON_ADDR_SLIP_SERVICE, address.street, address.city,
                       address.province, address.postal, address.country);
        QCOMPARE(dumped(target),
                 QString(R"({"name":"Trust","street":"1 Main St","city":"Ottawa","state":"ON",)"
                         R"("country":"CAN","post_code":"K1A0B1"})"));
    }

    // The result is not a general success flag: the filing layout returns 1 when it writes, while
    // the slip-service layout returns 0 whether it writes or not.
    void fillJsonPhone_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("selector");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("json");

        QTest::newRow("filing") << "6135551234" << 0 << 1
                                << R"({"telephoneNumber":{"countryCode":"1","areaCode":"613",)"
                                   R"("localNumber":"5551234"}})";
        // Digits after the tenth are dropped: 613555123499 is cut to 613 and 5551234.
        QTest::newRow("filing, extension ignored")
            << "613555123499" << 0 << 1
            << R"({"telephoneNumber":{"countryCode":"1","areaCode":"613","localNumber":"5551234"}})";
        // Fewer than ten digits writes nothing at all, not even a partial area code.
        QTest::newRow("filing, nine digits") << "613555123" << 0 << 0 << "null";
        QTest::newRow("slip service") << "6135551234" << 101 << 0
                                      << R"({"area_code":"613","phone_number":"555-1234"})";
        QTest::newRow("slip service, extension ignored")
            << "61355512349" << 101 << 0 << R"({"area_code":"613","phone_number":"555-1234"})";
        QTest::newRow("slip service, nine digits") << "613555123" << 101 << 0 << "null";
        QTest::newRow("empty") << "" << 0 << 0 << "null";
    }

    void fillJsonPhone()
    {
        QFETCH(QString, digits);
        QFETCH(int, selector);
        QFETCH(int, result);
        QFETCH(QString, json);

        Json target;
        QCOMPARE(::fillJsonPhone(target, CString(digits), selector), result);
        QCOMPARE(dumped(target), json);
    }

    // The map's comparator orders keys by numeric value, giving 09, 99, 101; plain text order
    // would put 101 before 99. Keys keep their leading zero in the output, and the return value is
    // the number of lines appended.
    void lineMapInNumericOrder()
    {
        std::map<std::string, CString, fPredicateStrNum> lines;
        lines["99"] = CString("12");
        lines["101"] = CString(QString::fromUtf8("Société"));
        lines["09"] = CString("-3");

        Json returnLines = Json::array();
        QCOMPARE(convertNumStrMapToOrderedJson(lines, returnLines), 3);
        QCOMPARE(dumped(returnLines),
                 QString::fromUtf8(R"([{"fieldCode":"09","fieldValue":"-3"},)"
                                   R"({"fieldCode":"99","fieldValue":"12"},)"
                                   R"({"fieldCode":"101","fieldValue":"Société"}])"));
        QCOMPARE(lines.size(), size_t(3));
    }

    // An empty map leaves an existing array as [], and a null target turns into an array on the
    // first append, so callers need not prepare one.
    void lineMapEmptyAndNullTargets()
    {
        std::map<std::string, CString, fPredicateStrNum> lines;
        Json returnLines = Json::array();
        QCOMPARE(convertNumStrMapToOrderedJson(lines, returnLines), 0);
        QCOMPARE(dumped(returnLines), QString("[]"));

        lines["01"] = CString("5");
        Json null;
        QCOMPARE(convertNumStrMapToOrderedJson(lines, null), 1);
        QCOMPARE(dumped(null), QString(R"([{"fieldCode":"01","fieldValue":"5"}])"));
    }

    // nlohmann raises type_error 308 when push_back is used on an object. The map holds a line so
    // that there is something to append, and the last check makes sure the object is unchanged
    // after the throw.
    void lineMapIntoObjectThrows()
    {
        std::map<std::string, CString, fPredicateStrNum> lines;
        lines["10"] = CString("1");
        Json object = {{"header", "x"}};
        try {
            convertNumStrMapToOrderedJson(lines, object);
            QFAIL("appending to an object must throw");
        } catch (nlohmann::json::type_error const &error) {
            QCOMPARE(error.id, 308);
            // The library puts a prefix with the exception name and id before its message, hence
            // contains() and not an exact comparison.
            QVERIFY(QString(error.what()).contains("cannot use push_back() with object"));
        }
        QCOMPARE(dumped(object), QString(R"({"header":"x"})"));
    }
};

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc file is
// included below because a Q_OBJECT class defined in a .cpp file needs its generated code in the
// same translation unit.
QTEST_GUILESS_MAIN(TestJsonWriters)
#include "tst_jsonwriters.moc"
