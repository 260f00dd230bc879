/*
 * Checks the free functions that edit CString text, turn text into numbers and back, read files
 * and make folders, by comparing results with fixed values. A slot whose name ends in _data fills
 * a table, and QtTest runs the slot of the same name without that ending once for each row. Many
 * helpers change their argument in place or write to an out parameter, so a test builds the
 * CString first, calls the helper and then compares m_str. The file tests write their input into a
 * temporary folder of their own.
 */
#include "StringHelpers.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes the bytes as they are, with no text mode that could alter the line ends under test. The
// destructor of QFile closes the file on return, so the helper that opens the path next finds all
// bytes. A failure ends the program, since QVERIFY cannot return from a function that gives a
// value.
QString writeFile(QTemporaryDir &dir, const char *name, QByteArray const &bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write test file");
    return path;
}

} // namespace

class TestStringHelpers : public QObject
{
    Q_OBJECT

private slots:
    // A run of spaces loses one of each two, wherever it stands; a text without two spaces in a
    // row is kept as it is.
    void continuousSpaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("corrected");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("one space") << " " << " ";
        QTest::newRow("two spaces only") << "  " << " ";
        QTest::newRow("at the start") << "  a" << " a";
        QTest::newRow("at the end") << "a  " << "a ";
        QTest::newRow("single spaces") << "a b c" << "a b c";
        QTest::newRow("tab and space") << "a\t b" << "a\t b";
        QTest::newRow("after an accent") << QString::fromUtf8("\xc3\xa9  b") << QString::fromUtf8("\xc3\xa9 b");
    }
    void continuousSpaces()
    {
        QFETCH(QString, text);
        CString value(text);
        removeContinuousSpace(value);
        QTEST(value.m_str, "corrected");
    }

    void textHelpers()
    {
        QCOMPARE(stricmp("Abc", "aBC"), 0);
        QVERIFY(stricmp("abc", "abd") < 0);
        QVERIFY(stricmp("abc", "ab") > 0);

        // One pass halves a run instead of shrinking it to one space: four spaces become two and
        // then one, and three become two, as the odd space has no partner.
        CString spaces("a    b");
        removeContinuousSpace(spaces);
        QCOMPARE(spaces.m_str, QString("a  b"));
        removeContinuousSpace(spaces);
        QCOMPARE(spaces.m_str, QString("a b"));
        CString three("a   b");
        removeContinuousSpace(three);
        QCOMPARE(three.m_str, QString("a  b"));

        std::string padded = " \t x y \t";
        trimSpaces(padded);
        QCOMPARE(padded, std::string("x y"));

        QVERIFY(stringEndwith(CString("Return.D25"), ".d25", false));
        QVERIFY(!stringEndwith(CString("Return.D25"), ".d25", true));
        QVERIFY(!stringEndwith(CString("25"), ".d25", false));

        // The blanks, the brackets and also the dot go, so "d25" is no longer an extension; a
        // caller that needs one has to add it afterwards.
        CString name("My Return (2025).d25");
        QCOMPARE(makeValidFilename(name), 1);
        QCOMPARE(name.m_str, QString("MyReturn2025d25"));

        QCOMPARE(getLeadingString(CString("abcdef"), 2).m_str, QString("ab"));
    }

    void removeBeforeKeyword_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The keyword is found whatever its case, and the text before the slash in front of it
        // goes; the slash itself stays.
        QTest::newRow("key char before keyword") << "path/to/Key.txt" << "/Key.txt";
        QTest::newRow("keyword absent") << "path/to/file.txt" << "path/to/file.txt";
        QTest::newRow("no key char") << "pathKey.txt" << "pathKey.txt";
        QTest::newRow("key char at start only") << "/Key.txt" << "/Key.txt";
    }
    void removeBeforeKeyword()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        CString s(text);
        removeBeforeKeywordFromKeyChar(s, "key", '/');
        QCOMPARE(s.m_str, expected);
    }

    void wordWrap_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxChars");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fits") << "abc def" << 10 << "abc def";
        QTest::newRow("break at space") << "abc def" << 3 << "abc\ndef";
        // The limit of 4 falls inside "cdef", so the break goes before the blank. The blank opens
        // the next line and counts there, so " cde" is full and "f" needs a third line.
        QTest::newRow("word moves down") << "ab cdef" << 4 << "ab\n cde\nf";
        QTest::newRow("word moves down and fits") << "ab cd" << 4 << "ab\n cd";
        QTest::newRow("no space") << "abcdef" << 4 << "abcd\nef";
        QTest::newRow("line feed resets") << "ab\ncdef" << 4 << "ab\ncdef";
    }
    void wordWrap()
    {
        QFETCH(QString, text);
        QFETCH(int, maxChars);
        QFETCH(QString, expected);
        CString out("old");
        formatStringToMaxCharsPerLine(CString(text), maxChars, out);
        QCOMPARE(out.m_str, expected);
    }

    void xmlEscaping()
    {
        const CString text("a<b & \"c\"");
        QCOMPARE(convertToXMLString(text).m_str, QString("a&#60;b &#38; &#34;c&#34;"));
        // A length of 3 converts just "a<b", and 0 means the whole text. With 0 as the last
        // argument the text comes back whole and unescaped, whatever the 3 says, and a negative
        // length gives an empty result.
        QCOMPARE(convertToXMLString(text, 3, 4).m_str, QString("a&#60;b"));
        QCOMPARE(convertToXMLString(text, 0, 8).m_str, QString("a&#60;b &#38; &#34;c&#34;"));
        QCOMPARE(convertToXMLString(text, 3, 0).m_str, text.m_str);
        QVERIFY(convertToXMLString(text, -1, 4).IsEmpty());
        QCOMPARE(convertToXMLString(CString("it's >")).m_str, QString("it&#39;s &#62;"));
    }

    void numberText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        // Brackets are dropped like the comma and do not make the amount negative.
        QTest::newRow("brackets and comma") << "(1,234.50)" << 1234.5;
        QTest::newRow("dollar sign") << "$12" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("negative") << "-3.5" << -3.5;
        QTest::newRow("digit hyphen digit") << "1-2" << 0.0;
        QTest::newRow("stars and quotes") << "\"*42*\"" << 42.0;
    }
    void numberText()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(myStringToDouble(text.toStdString()), value);
    }

    void numericStr()
    {
        // An empty text counts as numeric. The flag true refuses a sign and a point; false admits
        // them, but no exponent.
        QVERIFY(isNumericStr(CString(""), true));
        QVERIFY(isNumericStr(CString("123"), true));
        QVERIFY(!isNumericStr(CString("-1.5"), true));
        QVERIFY(isNumericStr(CString("-1.5"), false));
        QVERIFY(!isNumericStr(CString("1e5"), false));
    }

    void doubleToString_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        // A whole value loses its decimals when the count is positive and keeps them when it is
        // negative: 12 gives 12 with 2, and 5 gives 5.00 with -2. Zero with -2 is blank, yet with
        // -3 it is 0.000. A count of 0 gives two places for pi.
        QTest::newRow("whole with 2") << 12.0 << 2 << "12";
        QTest::newRow("half with 2") << 12.5 << 2 << "12.50";
        QTest::newRow("zero with -2") << 0.0 << -2 << "";
        QTest::newRow("zero with -3") << 0.0 << -3 << "0.000";
        QTest::newRow("pi with 0") << 3.14159 << 0 << "3.14";
        QTest::newRow("whole with -2") << 5.0 << -2 << "5.00";
    }
    void doubleToString()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        CString out;
        myDoubleToString(value, decimals, out);
        QCOMPARE(out.m_str, expected);
    }

    void timeParts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hours");
        QTest::addColumn<QString>("expected");
        QTest::newRow("7") << "7" << true << "07";
        QTest::newRow("25") << "25" << true << "23";
        QTest::newRow("-4") << "-4" << true << "00";
        QTest::newRow("09") << "09" << true << "09";
        QTest::newRow("75 minutes") << "75" << false << "59";
    }
    void timeParts()
    {
        QFETCH(QString, text);
        QFETCH(bool, hours);
        QFETCH(QString, expected);
        CString s(text);
        // A part out of range is moved to the nearest limit and still returns 0, so the return
        // value does not tell that 25 became 23.
        QCOMPARE(hours ? myStringTimeHourValidate(s) : myStringTimeMinsValidate(s), 0);
        QCOMPARE(s.m_str, expected);
    }

    void oneIfZero()
    {
        QCOMPARE(GetOneIfZero(0.005), 1.0);
        QCOMPARE(GetOneIfZero(0.01), 0.01);
        QCOMPARE(GetOneIfZero(-0.008), 1.0);
    }

    void files()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString text = writeFile(dir, "lines.txt", QByteArray("first\r\nsecond\nthird"));
        std::string bytes = "x";
        QCOMPARE(loadFileToString(CString(text), bytes, LOADFILE_UTF8), 0);
        // The content is added to what the string held, CR LF becomes LF, and the last line gets a
        // line feed it did not have.
        QCOMPARE(bytes, std::string("xfirst\nsecond\nthird\n"));
        std::string untouched = "keep";
        QCOMPARE(loadFileToString(CString(dir.filePath("missing.txt")), untouched, 0), 107);
        QCOMPARE(untouched, std::string("keep"));

        // The length 10 is given because the text holds a zero byte, at which a plain literal
        // would end. Here the target is replaced, not added to, and the text read stops at the
        // zero byte.
        const QString utf8 = writeFile(dir, "utf8.txt", QByteArray("caf\xc3\xa9\0tail", 10));
        QString whole("old");
        loadFileToQString(utf8.toLatin1().constData(), whole, 0);
        QCOMPARE(whole, QString::fromUtf8("caf\xc3\xa9"));
        QString kept("old");
        loadFileToQString(dir.filePath("missing").toLatin1().constData(), kept, 0);
        QCOMPARE(kept, QString("old"));
    }

    void numbersFromLines()
    {
        QTemporaryDir dir;
        CString codes(writeFile(dir, "codes.txt", "111110 Soybean farming\n  112120\tDairy cattle\nFarming 3\n"));
        std::set<std::string> found;
        ReadNumberFromLineBeginIntoAList(codes, found);
        QCOMPARE(found, (std::set<std::string>{"111110", "112120"}));

        // Blanks and the CR after the number are skipped. The line " 12" ends in digits as well
        // but is not collected.
        CString tails(writeFile(dir, "tails.txt", "Soybean farming 111110  \r\nx\n 12\nNo number here\nDairy 112120\n"));
        std::set<std::string> ends;
        ReadNumberFromLineEndIntoAList(tails, ends);
        QCOMPARE(ends, (std::set<std::string>{"111110", "112120"}));

        CString missing(dir.filePath("none.txt"));
        ReadNumberFromLineBeginIntoAList(missing, found);
        QCOMPARE(found.size(), size_t(2));
    }

    void folders()
    {
        QTemporaryDir dir;
        const QString nested = dir.filePath("a/b/c");
        QVERIFY(makeFolderExists(CString(nested)));
        QVERIFY(QDir(nested).exists());
        QVERIFY(makeFolderExists(CString(nested)));
    }

    void libraryNameAndException()
    {
        QString name("prov_on");
        getOSLibFilename(QString("ignored"), name);
        QCOMPARE(name, QString("prov_on.dll"));
        QCOMPARE(getQTBuildFolderNameVerStr().m_str, QString("Q512"));
        try {
            throw CBaseException(107);
        } catch (CBaseException const &e) {
            QCOMPARE(e.getErrorCode(), 107);
            QCOMPARE(e.getErrorMessage().m_str, QString("Exception occured"));
        }
    }
};

// Runs with no application object, so nothing tested here may need an event loop.
QTEST_APPLESS_MAIN(TestStringHelpers)
#include "tst_stringhelpers.moc"
