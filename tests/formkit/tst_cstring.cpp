/*
 * Checks the CString wrapper around a QString, mostly through its public m_str, so that the exact
 * contents can be compared. Each test builds its own strings, because Replace, the trims and the
 * case calls change the object in place. Many cases are edge values, such as a count of 0 or -1,
 * and some of the results differ from what QString itself would give.
 */
#include "CString.h"

#include <QTest>

class TestCString : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        CString fromNull(static_cast<char const *>(nullptr));
        QVERIFY(fromNull.IsEmpty());
        CString def;
        QVERIFY(def.IsEmpty());
        // A default CString is empty but not null, while Empty() leaves the inner QString null.
        // isNull is needed here because == would not show the difference.
        QVERIFY(!def.m_str.isNull());
        def.Empty();
        QVERIFY(def.m_str.isNull());
        CString latin("caf\xe9");
        QCOMPARE(latin.GetLength(), 4);
        QCOMPARE(latin.m_str, QString::fromUtf8("caf\xc3\xa9"));
    }

    void substrings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("expected");
        // A count of 0 means up to the end, just like -1, where QString::mid(3, 0) would give an
        // empty string.
        QTest::newRow("mid count 0 runs to end") << "abcdef" << "mid" << 3 << 0 << "def";
        QTest::newRow("mid count -1 runs to end") << "abcdef" << "mid" << 3 << -1 << "def";
        QTest::newRow("mid beyond end") << "abcdef" << "mid" << 9 << 2 << "";
        QTest::newRow("mid plain") << "abcdef" << "mid" << 1 << 2 << "bc";
        QTest::newRow("left negative") << "abc" << "left" << -1 << 0 << "abc";
        QTest::newRow("left too long") << "abc" << "left" << 10 << 0 << "abc";
        QTest::newRow("left two") << "abc" << "left" << 2 << 0 << "ab";
        QTest::newRow("right two") << "abc" << "right" << 2 << 0 << "bc";
        QTest::newRow("right negative") << "abc" << "right" << -3 << 0 << "abc";
    }
    void substrings()
    {
        QFETCH(QString, text);
        QFETCH(QString, op);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, expected);
        CString s(text);
        CString r = op == "mid" ? s.Mid(a, b) : op == "left" ? s.Left(a) : s.Right(a);
        QCOMPARE(r.m_str, expected);
    }

    void getAt()
    {
        CString euro(QString(QChar(0x20AC)));
        QCOMPARE(int(euro.GetAt(0)), 0);
        CString e(QString(QChar(0xE9)));
        // char may be signed, in which case 0xE9 reads as -23; the cast makes it 233 on every
        // platform.
        QCOMPARE(static_cast<unsigned char>(e.GetAt(0)), 233);
    }

    void compareAndFind()
    {
        QVERIFY(CString("a").Compare("b") < 0);
        QVERIFY(CString("b").Compare(CString("a")) > 0);
        QCOMPARE(CString("hello").CompareNoCase("HELLO"), 0);
        QCOMPARE(CString("abcd").Find("x"), -1);
        QCOMPARE(CString("abca").Find("a"), 0);
        QCOMPARE(CString("abca").Find(""), 0);
        QCOMPARE(CString("abca").Find("ca"), 2);
    }

    void replace()
    {
        CString s("aaa");
        // Replace returns 0 even when it has changed the text, so the result is no count of
        // replacements. The scan goes left to right without overlap: the first two letters of
        // "aaa" become "b" and the third stays.
        QCOMPARE(s.Replace("aa", "b"), 0);
        QCOMPARE(s.m_str, QString("ba"));
        CString t("a-b-c");
        QCOMPARE(t.Replace('-', '+'), 0);
        QCOMPARE(t.m_str, QString("a+b+c"));
        CString u("abc");
        // An empty search text leaves the string alone, where QString::replace would insert the x
        // around every character.
        u.Replace("", "x");
        QCOMPARE(u.m_str, QString("abc"));
    }

    void trimming_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("both");
        QTest::newRow("tab and spaces") << "\t  x " << "x " << "\t  x" << "x";
        QTest::newRow("spaces only") << "   " << "" << "" << "";
        QTest::newRow("line ends") << "\r\n\v\fy\n" << "y\n" << "\r\n\v\fy" << "y";
        // U+00A0 is not among the trimmed characters, although QString::trimmed() would remove it.
        QTest::newRow("no-break space kept") << QString(QChar(0xA0)) + "z" << QString(QChar(0xA0)) + "z"
                                             << QString(QChar(0xA0)) + "z" << QString(QChar(0xA0)) + "z";
    }
    void trimming()
    {
        QFETCH(QString, text);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, both);
        CString l(text), r(text), b(text);
        l.TrimLeft();
        r.TrimRight();
        b.Trim();
        QCOMPARE(l.m_str, left);
        QCOMPARE(r.m_str, right);
        QCOMPARE(b.m_str, both);
    }

    void caseAndFormat()
    {
        CString s(QString::fromUtf8("\xc3\xa9t\xc3\xa9"));
        s.MakeUpper();
        QCOMPARE(s.m_str, QString::fromUtf8("\xc3\x89T\xc3\x89"));
        s.MakeLower();
        QCOMPARE(s.m_str, QString::fromUtf8("\xc3\xa9t\xc3\xa9"));
        CString f;
        QCOMPARE(f.sprintf2023("%s-%05d-%.2f", "ab", 42, 1.5).m_str, QString("ab-00042-1.50"));
    }

    void byteStrings()
    {
        CString abc("abc");
        QCOMPARE(abc.toStdStringLatin1(2), std::string("ab"));
        QCOMPARE(abc.toStdStringLatin1(0), std::string("abc"));
        CString accented(QString::fromUtf8("\xc3\xa9te"));
        // The limit counts characters, not bytes: one character here yields two UTF-8 bytes. A
        // limit of 0, as above, means the whole string.
        QCOMPARE(accented.toStdStringUTF8(1), std::string("\xc3\xa9"));
        QCOMPARE(accented.toStdStringLatin1(), std::string("\xe9te"));
        CString euro(QString(QChar(0x20AC)) + "1");
        QCOMPARE(euro.toStdStringLatin1(), std::string("?1"));
        // Both conversions stop at the first NUL, so "cd" is lost, as it would be in a C string.
        CString withNul(QString("ab") + QChar(0) + "cd");
        QCOMPARE(withNul.toStdStringUTF8(), std::string("ab"));
        QCOMPARE(withNul.toStdStringLatin1(), std::string("ab"));
    }
};

QTEST_APPLESS_MAIN(TestCString)
#include "tst_cstring.moc"
