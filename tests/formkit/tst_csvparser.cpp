/*
 * Checks how ParseCSV splits CSV text into rows of fields, with and without limits on rows and
 * fields. Each data row gives the raw bytes and the expected rows, and rowsAsText joins the parsed
 * fields with "|" so that a whole result can be compared as one list. In both tests the output
 * vector starts with old content, which the parser must discard.
 */
#include "CsvParser.h"

#include <QTest>

namespace {

// Each row as its fields joined by "|".
QStringList rowsAsText(std::vector<std::vector<std::string>> const &rows)
{
    QStringList text;
    for (auto const &row : rows) {
        QStringList fields;
        for (auto const &field : row)
            fields << QString::fromUtf8(field.data(), int(field.size()));
        text << fields.join(QLatin1Char('|'));
    }
    return text;
}

} // namespace

class TestCsvParser : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("CR LF, no final line end")
            << QByteArray("a,b,c\r\n1,2,3") << QStringList{"a|b|c", "1|2|3"};
        QTest::newRow("trailing comma drops the empty last field")
            << QByteArray("a,b,\n") << QStringList{"a|b"};
        QTest::newRow("comma and spaces at the end") << QByteArray("a,b,   \t\n") << QStringList{"a|b"};
        QTest::newRow("empty middle field stays") << QByteArray("a,,c\n") << QStringList{"a||c"};
        QTest::newRow("leading empty field stays") << QByteArray(",b\n") << QStringList{"|b"};
        // Two commas make three empty fields. Only the last is dropped, which leaves two, shown as
        // a single "|".
        QTest::newRow("commas only") << QByteArray(",,\n") << QStringList{"|"};
        QTest::newRow("quoted comma") << QByteArray("\"1,234.50\",x") << QStringList{"1,234.50|x"};
        QTest::newRow("dollar sign dropped")
            << QByteArray("$1234.50,\"$ 12\",a$b") << QStringList{"1234.50|12|ab"};
        // Blank lines produce no row at all, rather than a row with one empty field.
        QTest::newRow("blank and space-only lines")
            << QByteArray("\n\r\n  \t \na\n\n\r\n   \nb\n") << QStringList{"a", "b"};
        QTest::newRow("spaces and tabs trimmed, last field too")
            << QByteArray(" a \t, \tb ,\t c  ") << QStringList{"a|b|c"};
        // Each quote switches quoting on or off and is itself dropped, so a doubled quote closes
        // and reopens the field without leaving a quote mark behind.
        QTest::newRow("doubled quote adds nothing")
            << QByteArray("\"say \"\"hi\"\" now\",z") << QStringList{"say hi now|z"};
        QTest::newRow("quote mid-field quotes the rest")
            << QByteArray("ab\"c,d\"e,f") << QStringList{"abc,de|f"};
        QTest::newRow("quoted field spans lines")
            << QByteArray("\"line1\r\nline2\",x\r\ny") << QStringList{"line1\r\nline2|x", "y"};
        // Without a closing quote, commas and line ends stay plain text until the input ends, so
        // the rest becomes one field.
        QTest::newRow("unbalanced quote keeps the rest")
            << QByteArray("a,\"b,c\nd,e") << QStringList{"a|b,c\nd,e"};
        QTest::newRow("lone CR ends a line") << QByteArray("a\rb") << QStringList{"a", "b"};
        QTest::newRow("UTF-8 passes through")
            << QByteArray("caf\xc3\xa9,\xe2\x82\xac") << QStringList{QString::fromUtf8("caf\xc3\xa9|\xe2\x82\xac")};
        QTest::newRow("empty input") << QByteArray() << QStringList{};
        // Quotes do not protect an empty last field from being dropped.
        QTest::newRow("empty quoted field at line end") << QByteArray("a,\"\"\n") << QStringList{"a"};
    }

    void parse()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, rows);
        std::vector<std::vector<std::string>> parsed{{"previous", "content"}};
        ParseCSV(csv.toStdString(), parsed);
        QCOMPARE(rowsAsText(parsed), rows);
    }

    // Within limits the split keeps the first fields of each row and stops at the end of the
    // first row past the most rows, reading no further.
    void parseWithinLimits_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<int>("maxRows");
        QTest::addColumn<int>("maxFields");
        QTest::addColumn<bool>("within");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("fields past the last kept") << QByteArray("a,b,c,d\ne,,\n") << 10 << 2 << true
                                                   << QStringList{"a|b", "e|"};
        // 100000 commas would make 100001 fields; the limit keeps three empty ones, which join as
        // "||".
        QTest::newRow("separators only") << QByteArray(100000, ',') << 10 << 3 << true << QStringList{"||"};
        // A limit of 0 is treated as 1: the empty field before the comma is kept and x is dropped.
        QTest::newRow("no field kept counts as one") << QByteArray(",x\n") << 10 << 0 << true << QStringList{""};
        // The blank line doesn't count, so three rows fit a limit of 3.
        QTest::newRow("exactly the most rows") << QByteArray("1\n\n2\n3") << 3 << 5 << true
                                               << QStringList{"1", "2", "3"};
        // The row that breaks the limit is still stored: with at most 2 rows the output holds 3
        // and the result is false, so a caller can't rely on the size staying within maxRows.
        QTest::newRow("stops at the row past them") << QByteArray("1\n2\n3\n4\n5\n") << 2 << 5 << false
                                                    << QStringList{"1", "2", "3"};
        QTest::newRow("a quoted line end is no row") << QByteArray("\"1\n2\"\n3\n") << 1 << 5 << false
                                                     << QStringList{"1\n2", "3"};
    }

    void parseWithinLimits()
    {
        QFETCH(QByteArray, csv);
        QFETCH(int, maxRows);
        QFETCH(int, maxFields);
        QFETCH(QStringList, rows);
        CsvLimits limits;
        limits.maxRows = size_t(maxRows);
        limits.maxFields = size_t(maxFields);
        std::vector<std::vector<std::string>> parsed{{"previous"}};
        QTEST(ParseCSV(csv.toStdString(), parsed, limits), "within");
        QCOMPARE(rowsAsText(parsed), rows);
    }
};

QTEST_GUILESS_MAIN(TestCsvParser)
#include "tst_csvparser.moc"
