/*
 * Checks the helpers that turn amounts, dates and line codes into the text lines of a
 * NetfileLineMap. Data-driven pairs feed one amount at a time to a text function, where the test
 * has one, and to the setter that stores the result under a numeric code, so the rule for leaving
 * a line out shows both as a false return and as a missing entry. The later tests cover the map
 * itself: how a code becomes a key, how keys are ordered and when two spellings name the same
 * line. The tests share no state.
 */
#include "NetfileLineMap.h"

#include <QTest>

#include <limits>
#include <vector>

namespace {

// Returns the keys in iteration order, which is the order set by the map's comparator, so one
// comparison checks both the order and the spelling under which a line is stored.
std::vector<std::string> keysOf(NetfileLineMap const &lines)
{
    std::vector<std::string> keys;
    for (auto const &entry : lines)
        keys.push_back(entry.first);
    return keys;
}

} // namespace

class TestNetfileLineMap : public QObject
{
    Q_OBJECT

private slots:
    void recordStartsEmpty()
    {
        NetfileGenObjParamStruct param;
        QCOMPARE(int(param.mode), 0);
        QCOMPARE(param.reserved, 0);
        QVERIFY(param.lines.empty());
        QVERIFY(param.plainValues.empty());

        // Positional braces depend on the member order: the first value, 1, has to land in mode.
        NetfileGenObjParamStruct filing{1, 0, {}, {}};
        QCOMPARE(int(filing.mode), 1);
    }

    void wholeDollars_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text"); // empty: no line
        QTest::newRow("0") << 0.0 << "";
        QTest::newRow("0.009") << 0.009 << "";
        QTest::newRow("-0.009") << -0.009 << "";
        // The 0.009 cut-off is not the only reason for a missing line: 0.0091 passes it, as the
        // two-decimal table shows with 0.01, but it rounds to 0 dollars and is dropped for that.
        QTest::newRow("0.0091 rounds to 0") << 0.0091 << "";
        QTest::newRow("0.49") << 0.49 << "";
        QTest::newRow("-0.49") << -0.49 << "";
        QTest::newRow("0.5") << 0.5 << "1";
        QTest::newRow("-0.5") << -0.5 << "-1";
        // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. Rounding to the even neighbour
        // would give 2 and -2, so a change of rounding mode shows up here.
        QTest::newRow("2.5") << 2.5 << "3";
        QTest::newRow("-2.5") << -2.5 << "-3";
        QTest::newRow("-2.4") << -2.4 << "-2";
        QTest::newRow("1234.5") << 1234.5 << "1235";
        QTest::newRow("-1234.5") << -1234.5 << "-1235";
        QTest::newRow("1500.5") << 1500.5 << "1501";
        QTest::newRow("large") << 123456789012.4 << "123456789012";
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "";
        // 1e19 is above the signed 64-bit maximum of about 9.22e18. Converting such a double to
        // that type is undefined in C++, so no line is expected, as for infinity and NaN.
        QTest::newRow("too large for 64 bits") << 1e19 << "";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "";
    }

    void wholeDollars()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        // The output starts with a marker, because a false return must leave the caller's string
        // as it was rather than clear it.
        CString value("untouched");
        QCOMPARE(netfileWholeDollarText(amount, value), !text.isEmpty());
        QCOMPARE(value.m_str, text.isEmpty() ? QStringLiteral("untouched") : text);

        NetfileLineMap lines;
        // The setter must agree with the text function: no text means no entry in the map at all,
        // not an entry with an empty value.
        setNetfileWholeDollarLine(lines, 20, amount);
        QCOMPARE(lines.size(), std::size_t(text.isEmpty() ? 0 : 1));
        if (!text.isEmpty())
            QCOMPARE(lines.at("20").m_str, text);
    }

    void alwaysPresentLines_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        // A result that rounds to 0 becomes 1: 0.49 and -0.4 both end as 1. An amount that rounds
        // to another dollar keeps it, sign included, so -0.6 gives -1 and 1.5 gives 2.
        QTest::newRow("0") << 0.0 << "1";
        QTest::newRow("0.49") << 0.49 << "1";
        QTest::newRow("-0.4") << -0.4 << "1";
        QTest::newRow("0.5") << 0.5 << "1";
        QTest::newRow("0.99999999") << 0.99999999 << "1";
        QTest::newRow("-0.6 is a loss of a dollar") << -0.6 << "-1";
        QTest::newRow("-1.2") << -1.2 << "-1";
        QTest::newRow("1.5") << 1.5 << "2";
        QTest::newRow("-1500.5") << -1500.5 << "-1501";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "1";
    }

    void alwaysPresentLines()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        NetfileLineMap lines;
        // A value left from before must be overwritten, and the size stays 1 because the setter's
        // key for 9946 names this same line.
        lines["9946"] = CString("old");
        setNetfileAlwaysPresentLine(lines, 9946, amount);
        QCOMPARE(lines.size(), std::size_t(1));
        QCOMPARE(lines.at("9946").m_str, text);
    }

    void twoDecimals_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text"); // empty: no line
        QTest::newRow("0") << 0.0 << "";
        QTest::newRow("0.009") << 0.009 << "";
        QTest::newRow("-0.009") << -0.009 << "";
        // The cut-off is exclusive and applies to the size of the amount: 0.009 gives no line,
        // while 0.0091 gives one and rounds up to 0.01.
        QTest::newRow("0.0091") << 0.0091 << "0.01";
        QTest::newRow("-0.0091") << -0.0091 << "-0.01";
        QTest::newRow("0.4") << 0.4 << "0.40";
        QTest::newRow("0.3") << 0.3 << "0.30";
        // The double nearest 1.005 lies slightly below it, so plain formatting to two decimals
        // gives 1.00. Expecting 1.01 means the half cent has to be made good in the rounding.
        QTest::newRow("1.005 half cent up") << 1.005 << "1.01";
        QTest::newRow("-1.005 half cent down") << -1.005 << "-1.01";
        QTest::newRow("1234.5") << 1234.5 << "1234.50";
        QTest::newRow("-1234.5") << -1234.5 << "-1234.50";
        QTest::newRow("no grouping") << 1234567.891 << "1234567.89";
        QTest::newRow("infinite") << -std::numeric_limits<double>::infinity() << "";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "";
    }

    void twoDecimals()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        CString value("untouched");
        QCOMPARE(netfileTwoDecimalText(amount, value), !text.isEmpty());
        QCOMPARE(value.m_str, text.isEmpty() ? QStringLiteral("untouched") : text);

        NetfileLineMap lines;
        setNetfileTwoDecimalLine(lines, 94, amount);
        QCOMPARE(lines.size(), std::size_t(text.isEmpty() ? 0 : 1));
        if (!text.isEmpty())
            QCOMPARE(lines.at("94").m_str, text);
    }

    void truncatedDollars_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text"); // empty: no line
        QTest::newRow("under a dollar") << 0.99999999 << "";
        QTest::newRow("negative, under a dollar") << -0.99999999 << "";
        QTest::newRow("a dollar") << 1.0 << "1";
        QTest::newRow("fraction dropped") << 999.5 << "999";
        // An amount a hair under a whole number counts as that number, so 2.9999999 gives 3 and
        // not 2. This does not lift an amount to its first dollar: 0.99999999 above gives no line.
        QTest::newRow("held below its value") << 2.9999999 << "3";
        // Truncation goes toward zero, so -1.5 gives -1; rounding down would give -2.
        QTest::newRow("negative") << -1.5 << "-1";
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "";
    }

    void truncatedDollars()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        NetfileLineMap lines;
        setNetfileTruncatedDollarLine(lines, 22092, amount);
        QCOMPARE(lines.size(), std::size_t(text.isEmpty() ? 0 : 1));
        if (!text.isEmpty())
            QCOMPARE(lines.at("22092").m_str, text);
    }

    void dateLines()
    {
        NetfileLineMap lines;
        setNetfileDateLine(lines, 1, QDate(2025, 3, 5));
        // A null date and a day that does not exist, such as 30 February, are both invalid QDates.
        // The line is still written, with zeros filling the eight places of year, month and day.
        setNetfileDateLine(lines, 2, QDate());
        setNetfileDateLine(lines, 3, QDate(2025, 2, 30));
        QCOMPARE(lines.at("01").m_str, QStringLiteral("20250305"));
        QCOMPARE(lines.at("02").m_str, QStringLiteral("00000000"));
        QCOMPARE(lines.at("03").m_str, QStringLiteral("00000000"));
    }

    void lineKeys()
    {
        // Keys are padded to at least two digits, so 9 becomes 09, while longer codes keep their
        // digits unchanged.
        QCOMPARE(netfileLineKey(1), std::string("01"));
        QCOMPARE(netfileLineKey(9), std::string("09"));
        QCOMPARE(netfileLineKey(10), std::string("10"));
        QCOMPARE(netfileLineKey(471), std::string("471"));
        QCOMPARE(netfileLineKey(22094), std::string("22094"));
    }

    void linesIterateInNumericOrder()
    {
        NetfileLineMap lines;
        for (int code : {471, 10, 101, 9, 99})
            setNetfileWholeDollarLine(lines, code, code);
        lines["Remarks"] = "text";
        lines["22094"] = "5";
        lines["926"] = "1.00";
        lines["547"] = "2";
        lines["881"] = "3.00";
        QCOMPARE(keysOf(lines), (std::vector<std::string>{"09", "10", "99", "101", "471", "547", "881",
                                                          "926", "22094", "Remarks"}));
        // The line was stored as 09, but lookup uses the same comparator as sorting, so 9 finds
        // it.
        QCOMPARE(lines.at("9").m_str, QStringLiteral("9"));
    }

    void sameNumberIsOneLine()
    {
        NetfileLineMap lines;
        setNetfileWholeDollarLine(lines, 1, 100);
        setNetfileWholeDollarLine(lines, 1, 200);
        QCOMPARE(lines.size(), std::size_t(1));
        QCOMPARE(lines.begin()->second.m_str, QStringLiteral("200"));

        NetfileLineMap literalFirst;
        // Assigning to an existing line replaces the value but not the key. The literal 1 goes in
        // first, the setter then writes under 01 and the last assignment under 001; one entry
        // remains, still spelled 1, with the last text.
        literalFirst["1"] = "first";
        setNetfileTwoDecimalLine(literalFirst, 1, 2.5);
        literalFirst["001"] = "third";
        QCOMPARE(literalFirst.size(), std::size_t(1));
        QCOMPARE(literalFirst.begin()->first, std::string("1"));
        QCOMPARE(literalFirst.begin()->second.m_str, QStringLiteral("third"));
    }

    // Keys are read as std::stoi reads them; anything it would reject is
    // placed after the numeric keys instead of raising an error.
    void predicate_data()
    {
        QTest::addColumn<QByteArray>("left");
        QTest::addColumn<QByteArray>("right");
        QTest::addColumn<int>("order"); // -1 left first, 0 same line, 1 right first
        QTest::newRow("numbers, not text") << QByteArray("99") << QByteArray("101") << -1;
        QTest::newRow("leading zeros") << QByteArray("09") << QByteArray("9") << 0;
        QTest::newRow("leading blanks") << QByteArray(" \t5") << QByteArray("05") << 0;
        QTest::newRow("signs") << QByteArray("-3") << QByteArray("+2") << -1;
        QTest::newRow("digits up to the first other") << QByteArray("12abc") << QByteArray("12") << 0;
        QTest::newRow("int maximum") << QByteArray("2147483647") << QByteArray("2147483646") << 1;
        QTest::newRow("int minimum") << QByteArray("-2147483648") << QByteArray("0") << -1;
        QTest::newRow("text after numbers") << QByteArray("abc") << QByteArray("99999") << 1;
        QTest::newRow("empty after numbers") << QByteArray("") << QByteArray("1") << 1;
        QTest::newRow("sign alone after numbers") << QByteArray("-") << QByteArray("1") << 1;
        // One more than the int maximum no longer counts as a number, so it sorts with the texts,
        // after 5, although 2147483647 still compares by value.
        QTest::newRow("beyond int after numbers") << QByteArray("2147483648") << QByteArray("5") << 1;
        QTest::newRow("far beyond int after numbers") << QByteArray("99999999999999999999999")
                                                      << QByteArray("-5") << 1;
        QTest::newRow("texts by text") << QByteArray("abc") << QByteArray("abd") << -1;
        QTest::newRow("same text") << QByteArray("x") << QByteArray("x") << 0;
    }

    void predicate()
    {
        QFETCH(QByteArray, left);
        QFETCH(QByteArray, right);
        QFETCH(int, order);
        fPredicateStrNum const less;
        std::string const a = left.toStdString();
        std::string const b = right.toStdString();
        // A map treats two keys as one line when neither is less than the other, so order 0 needs
        // both calls to be false. True in both directions would break the strict weak ordering
        // that std::map relies on.
        QCOMPARE(less(a, b), order < 0);
        QCOMPARE(less(b, a), order > 0);
    }
};

// The tests need no widgets, so a main without a GUI application is enough. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestNetfileLineMap)
#include "tst_netfilelinemap.moc"
