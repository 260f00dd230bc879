/*
 * Checks the embedded list of postal areas and the lookups built on it, then the number ranges for
 * provinces and states and the schedule type table. The first test parses the list independently
 * of CPostCodeInfo, so an error in the data shows up apart from an error in the lookup. The lookup
 * tests then go through the one shared CPostCodeInfo object and ask two different questions: which
 * single province a code belongs to, and whether a code is listed under a given province. The two
 * answers differ for K1A, which appears in two sections.
 */
#include "GifiSchedules.h"
#include "PostCodeInfo.h"

#include <QTest>

#include <QFile>
#include <QMap>
#include <QRegularExpression>

class TestPostCodeInfo : public QObject
{
    Q_OBJECT

private slots:
    // The embedded list: section order, size of each section, the letters the
    // areas of each section start with, and CR LF line ends.
    void resourceSections()
    {
        // The file is opened without QIODevice::Text, which could translate line ends and hide the
        // CR LF pairs counted below.
        QFile file(":/misc/res/postcode.txt");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Equal counts mean that no LF stands without a CR before it.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        QVERIFY(bytes.endsWith("\r\n"));

        // NT comes before NS here, while the lookups below give NS the number 6 and NT the number
        // 7. The position of a section is therefore not its province number.
        const QStringList expectedOrder = {"AB", "BC", "MB", "NB", "NL", "NT", "NS",
                                           "NU", "ON", "PE", "QC", "SK", "YT"};
        // The counts add up to 1660 entries, one more than the 1659 distinct areas checked below,
        // because K1A is counted under both ON and QC.
        const QMap<QString, int> expectedCount = {
            {"AB", 155}, {"BC", 193}, {"MB", 67}, {"NB", 121}, {"NL", 37}, {"NT", 5}, {"NS", 78},
            {"NU", 3}, {"ON", 528}, {"PE", 7}, {"QC", 414}, {"SK", 49}, {"YT", 3}};
        // NT and NU share the letter X, so the first letter alone cannot settle the province; the
        // full three characters are needed.
        const QMap<QString, QString> firstLetters = {
            {"AB", "T"}, {"BC", "V"}, {"MB", "R"}, {"NB", "E"}, {"NL", "A"}, {"NT", "X"}, {"NS", "B"},
            {"NU", "X"}, {"ON", "KLMNP"}, {"PE", "C"}, {"QC", "GHJK"}, {"SK", "S"}, {"YT", "Y"}};

        static const QRegularExpression header("^\\[([A-Z]{2})\\]$");
        static const QRegularExpression area("^[A-Z][0-9][A-Z]$");
        QStringList order;
        QMap<QString, int> counts;
        QMap<QString, QStringList> sectionsOfArea;
        QString section;
        // The final CR LF leaves one empty piece after the split. It matches no header and yields
        // no codes, so it adds nothing to the counts.
        for (const QByteArray &rawLine : bytes.split('\n')) {
            const QString line = QString::fromLatin1(rawLine).remove('\r');
            const QRegularExpressionMatch match = header.match(line);
            if (match.hasMatch()) {
                section = match.captured(1);
                order << section;
                continue;
            }
            for (const QString &code : line.split(' ', Qt::SkipEmptyParts)) {
                QVERIFY2(area.match(code).hasMatch(), qPrintable(code));
                // This also catches an area that stands before the first header: section is still
                // empty then, its allowed letters are empty, and the check fails.
                QVERIFY2(firstLetters.value(section).contains(code.at(0)),
                         qPrintable(section + " " + code));
                ++counts[section];
                sectionsOfArea[code] << section;
            }
        }
        QCOMPARE(order, expectedOrder);
        QCOMPARE(counts, expectedCount);
        QCOMPARE(sectionsOfArea.size(), 1659);
        for (auto it = sectionsOfArea.cbegin(); it != sectionsOfArea.cend(); ++it) {
            if (it.key() == "K1A")
                QCOMPARE(it.value(), QStringList({"ON", "QC"}));
            else
                QVERIFY2(it.value().size() == 1, qPrintable(it.key()));
        }
    }

    void provinceOfPostCode_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<int>("province");
        QTest::newRow("Calgary") << QByteArray("T2P 1J9") << 1;
        QTest::newRow("Vancouver") << QByteArray("V6B 4Y8") << 2;
        QTest::newRow("Iqaluit, Nunavut") << QByteArray("X0A 0H0") << 8;
        QTest::newRow("Yellowknife, NWT") << QByteArray("X1A 2L9") << 7;
        // ON precedes QC in the list, yet the answer is 11 and not 9, so a search that stops at
        // the first match would fail this row.
        QTest::newRow("K1A in both ON and QC") << QByteArray("K1A 0B1") << 11;
        QTest::newRow("Toronto") << QByteArray("M5V 3L9") << 9;
        QTest::newRow("Montreal") << QByteArray("H3Z 2Y7") << 11;
        QTest::newRow("Whitehorse") << QByteArray("Y1A 1B1") << 13;
        QTest::newRow("Halifax, after NT") << QByteArray("B3H 1A1") << 6;
        QTest::newRow("last area of the list") << QByteArray("Y1A") << 13;
        QTest::newRow("three bytes only") << QByteArray("S4P") << 12;
        // The first three bytes decide the area, so a missing space or a missing second half makes
        // no difference.
        QTest::newRow("no space") << QByteArray("E1C4A1") << 4;
        // Letters are not folded to capitals: a code in small letters is simply unknown and gives
        // 0.
        QTest::newRow("small letters") << QByteArray("t2p1j9") << 0;
        QTest::newRow("unknown area") << QByteArray("Z9Z 9Z9") << 0;
        QTest::newRow("two bytes") << QByteArray("AB") << 0;
        QTest::newRow("empty") << QByteArray("") << 0;
        // The first three bytes of this row and the next can occur in the raw list text, inside a
        // header or across the end of an area. Only a whole area may match, so both must give 0.
        QTest::newRow("section header") << QByteArray("[BC]") << 0;
        QTest::newRow("tail of an area") << QByteArray("0A 0H0") << 0;
    }

    void provinceOfPostCode()
    {
        QFETCH(QByteArray, code);
        QFETCH(int, province);
        QCOMPARE(CPostCodeInfo::GetInstance()->ProvFromPostCode(code.constData()), province);
    }

    void nullCodeAndProvinceTest()
    {
        CPostCodeInfo *info = CPostCodeInfo::GetInstance();
        QCOMPARE(info, &CPostCodeInfo::s_PostCodeInfo);
        QCOMPARE(info->ProvFromPostCode(nullptr), 0);
        // This question follows the single answer of ProvFromPostCode: K1A resolves to Quebec, so
        // it is refused for Ontario although it is listed there. IsListedUnderProv is the call
        // that accepts both.
        QVERIFY(!info->IsPostCodeFromProv("K1A 0B1", PROV_ON));
        QVERIFY(info->IsPostCodeFromProv("K1A 0B1", PROV_QC));
        QVERIFY(info->IsPostCodeFromProv("K2P 1L4", PROV_ON));
    }

    // An area listed under two provinces belongs to both; the others to their own section only.
    void listedUnderProvince_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<int>("province");
        QTest::addColumn<bool>("listed");
        QTest::newRow("K1A under Ontario") << QByteArray("K1A 0B1") << int(PROV_ON) << true;
        QTest::newRow("K1A under Quebec") << QByteArray("K1A 0B1") << int(PROV_QC) << true;
        QTest::newRow("K1A not under Alberta") << QByteArray("K1A 0B1") << int(PROV_AB) << false;
        QTest::newRow("K1P under Ontario") << QByteArray("K1P 5M7") << int(PROV_ON) << true;
        QTest::newRow("K1P not under Quebec") << QByteArray("K1P 5M7") << int(PROV_QC) << false;
        QTest::newRow("first area of the list") << QByteArray("T0A") << int(PROV_AB) << true;
        QTest::newRow("unknown area") << QByteArray("Z9Z 9Z9") << int(PROV_ON) << false;
        // 0 is what the lookup returns for an unknown code. It names no section, so even a listed
        // area is not under it.
        QTest::newRow("province 0") << QByteArray("K1P 5M7") << 0 << false;
        QTest::newRow("two bytes") << QByteArray("K1") << int(PROV_ON) << false;
    }

    void listedUnderProvince()
    {
        QFETCH(QByteArray, code);
        QFETCH(int, province);
        QFETCH(bool, listed);
        QCOMPARE(CPostCodeInfo::GetInstance()->IsListedUnderProv(code.constData(), province), listed);
    }

    void jurisdictions()
    {
        // Both ends of each range are tested from inside and outside: provinces run from 1 to 13
        // and states from 18 to 76. The values 14 and 17 in the gap are not provinces, and 17 is
        // not a state either.
        QVERIFY(!isCanProv(0));
        QVERIFY(isCanProv(1));
        QVERIFY(isCanProv(13));
        QVERIFY(!isCanProv(14));
        QVERIFY(!isCanProv(17));
        QVERIFY(!isUsaState(17));
        QVERIFY(isUsaState(18));
        QVERIFY(isUsaState(76));
        QVERIFY(!isUsaState(77));
    }

    void gifiSchedules()
    {
        QCOMPARE(getGIFIType(125), 1);
        QCOMPARE(getGIFIType(100), 2);
        QCOMPARE(getGIFIType(101), 6);
        QCOMPARE(getGIFIType(999), 0);
        // The two functions must agree: a schedule accepted by isGIFIType also needs a type above
        // 0, since 0 is the answer for an unknown number such as 999.
        for (int schedule : {100, 101, 125, 140, 141})
            QVERIFY(isGIFIType(schedule) && getGIFIType(schedule) > 0);
        QVERIFY(!isGIFIType(0));
        QVERIFY(!isGIFIType(126));
    }
};

QTEST_GUILESS_MAIN(TestPostCodeInfo)
#include "tst_postcodeinfo.moc"
