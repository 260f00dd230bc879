/*
 * Checks NAICS code lookup against a built-in table and a list loaded from a Qt resource, then
 * checks the contents of both. The slots share one piece of state, whether the list has been
 * loaded, and Qt Test runs them in declaration order. The slots that expect an unloaded list must
 * therefore stay ahead of the one that triggers loading.
 */
#include "t3ret/CheckNAICS.h"

#include <QFile>
#include <QTest>

#include <set>
#include <string>

class TestCheckNAICS : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: none of these needs the resource list.
    void refusedOrFoundWithoutReadingTheList_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("five digits") << QByteArray("11111") << false;
        QTest::newRow("seven digits") << QByteArray("1111101") << false;
        QTest::newRow("trailing blank") << QByteArray("111110 ") << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("first built-in row") << QByteArray("541310") << true;
        QTest::newRow("only in the built-in table") << QByteArray("441100") << true;
        QTest::newRow("built-in twice") << QByteArray("519130") << true;
    }

    void refusedOrFoundWithoutReadingTheList()
    {
        QFETCH(QByteArray, code);
        QFETCH(bool, accepted);
        // An empty QByteArray still yields a valid pointer to a terminator, so the empty row tests
        // a zero-length string; null needs its own slot.
        QCOMPARE(CheckNAICS(code.constData()), accepted);
        QVERIFY(!IsNAICSListLoaded());
    }

    void nullIsRefused()
    {
        QVERIFY(!CheckNAICS(nullptr));
        QVERIFY(!IsNAICSListLoaded());
    }

    void unknownCodeReadsTheListOnce()
    {
        // Six digits and absent from the built-in table, so only the list can settle it; a code of
        // another length would be refused before any loading.
        QVERIFY(!CheckNAICS("000000"));
        QVERIFY(IsNAICSListLoaded());
        QVERIFY(!CheckNAICS("999999"));
        QVERIFY(IsNAICSListLoaded());
    }

    void codesOfThe2022List_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("first line") << QByteArray("111110") << true;
        QTest::newRow("last line") << QByteArray("919110") << true;
        QTest::newRow("built-in after loading") << QByteArray("441100") << true;
        QTest::newRow("letters") << QByteArray("11111a") << false;
        // This row and the next are exactly six characters long, so length alone cannot refuse
        // them. "Soybea" is the start of the first line's title, which must not match as a code.
        QTest::newRow("leading blank") << QByteArray(" 11111") << false;
        QTest::newRow("title text") << QByteArray("Soybea") << false;
    }

    void codesOfThe2022List()
    {
        QFETCH(QByteArray, code);
        QFETCH(bool, accepted);
        QCOMPARE(CheckNAICS(code.constData()), accepted);
    }

    void resourceIsTheWholeList()
    {
        QFile file(QStringLiteral(":/misc/res/NAICS-2022.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.count('\n'), 923);
        QVERIFY(bytes.startsWith("111110\tSoybean farming\n"));
        QVERIFY(!bytes.contains('\r'));
    }

    void builtInTable()
    {
        QCOMPARE(NAICSBuiltInRowCount(), 214);
        NAICSCodeRow const *rows = NAICSBuiltInRows();
        QCOMPARE(QByteArray(rows[0].code), QByteArray("541310"));
        QCOMPARE(QByteArray(rows[0].title), QByteArray("Architectural services"));
        QCOMPARE(QByteArray(rows[1].code), QByteArray("541215"));
        QCOMPARE(QByteArray(rows[2].code), QByteArray("541350"));
        std::set<std::string> distinct;
        for (int i = 0; i < NAICSBuiltInRowCount(); ++i) {
            QCOMPARE(int(strlen(rows[i].code)), 6);
            distinct.insert(rows[i].code);
        }
        // One less than the row count because 519130 occurs twice: 214 rows give 213 distinct
        // codes.
        QCOMPARE(int(distinct.size()), 213);
    }
};

QTEST_GUILESS_MAIN(TestCheckNAICS)
#include "tst_checknaics.moc"
