#include "Validators.h"

#include <QTest>

#include <functional>
#include <map>

namespace {

using ByteCheck = std::function<bool(char const *)>;

// Every identifier check under one name, so that one table covers them all.
ByteCheck checkNamed(QString const &name)
{
    static const std::map<QString, ByteCheck> checks = {
        {"mod10", [](char const *t) { return CheckMod10(t); }},
        {"sin", [](char const *t) { return CheckSIN(t); }},
        {"nisa", [](char const *t) { return CheckNISAPIN(t); }},
        {"bn", [](char const *t) { return CheckBusiNum2(t); }},
        {"gst", [](char const *t) { return CheckGSTAccountNumber(CString(t)); }},
        {"rz", [](char const *t) { return CheckPartnershipID(t); }},
        {"trust", [](char const *t) { return CheckTrustNumber(t); }},
        {"shelter", [](char const *t) { return CheckTaxShelterNumber(CString(t)); }},
        {"fileid", [](char const *t) { return CheckPartnershipIDOrFileID(CString(t)); }},
        {"sred", [](char const *t) { return CheckSREDFieldCode(t); }},
        {"date", [](char const *t) { return CheckDate(t); }},
        {"country", [](char const *t) { return CheckCountryCode(t); }},
        {"capost", [](char const *t) { return CheckCAPostCode(t); }},
        {"uspost", [](char const *t) { return CheckUSPostCode(t); }},
    };
    const auto found = checks.find(name);
    return found == checks.end() ? ByteCheck() : found->second;
}

} // namespace

class TestValidators : public QObject
{
    Q_OBJECT

private slots:
    void identifiers_data()
    {
        QTest::addColumn<QString>("check");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("expected");

        // Luhn family. 046454286 is a well-formed SIN.
        QTest::newRow("mod10 single zero") << "mod10" << QByteArray("0") << true;
        QTest::newRow("mod10 single five") << "mod10" << QByteArray("5") << false;
        QTest::newRow("mod10 three digits") << "mod10" << QByteArray("125") << true;
        QTest::newRow("mod10 even length all zero") << "mod10" << QByteArray("0000000000") << false;
        QTest::newRow("mod10 even length") << "mod10" << QByteArray("0464542860") << false;
        QTest::newRow("mod10 letter") << "mod10" << QByteArray("12a") << false;
        QTest::newRow("mod10 empty") << "mod10" << QByteArray("") << false;
        QTest::newRow("sin valid") << "sin" << QByteArray("046454286") << true;
        QTest::newRow("sin last digit changed") << "sin" << QByteArray("046454287") << false;
        QTest::newRow("sin eight digits") << "sin" << QByteArray("04645428") << false;
        QTest::newRow("sin eight digits and letter") << "sin" << QByteArray("04645428A") << false;
        QTest::newRow("sin eleven digits") << "sin" << QByteArray("04645428600") << false;
        // Eight digits: the odd places (1, 3, 5, 7) are doubled.
        QTest::newRow("nisa valid") << "nisa" << QByteArray("12345674") << true;
        QTest::newRow("nisa wrong check") << "nisa" << QByteArray("12345679") << false;
        QTest::newRow("nisa first digit 3") << "nisa" << QByteArray("32345672") << false;
        QTest::newRow("nisa seven digits") << "nisa" << QByteArray("1234567") << false;

        // Program account numbers.
        QTest::newRow("bn RC") << "bn" << QByteArray("046454286RC0001") << true;
        QTest::newRow("bn rc small") << "bn" << QByteArray("046454286rc0001") << true;
        QTest::newRow("bn root check digit wrong") << "bn" << QByteArray("046454287RC0001") << false;
        QTest::newRow("bn all-zero root") << "bn" << QByteArray("000000000RC0001") << false;
        QTest::newRow("bn other program") << "bn" << QByteArray("046454286RT0001") << false;
        QTest::newRow("bn reference not digits") << "bn" << QByteArray("046454286RC000A") << false;
        QTest::newRow("bn 14 bytes") << "bn" << QByteArray("046454286RC001") << false;
        QTest::newRow("bn nr") << "bn" << QByteArray("nr") << true;
        QTest::newRow("bn NR") << "bn" << QByteArray("NR") << true;
        QTest::newRow("gst wrong check digit") << "gst" << QByteArray("046454287RT0001") << true;
        QTest::newRow("gst rt small") << "gst" << QByteArray("046454286rt0001") << true;
        QTest::newRow("gst all-zero root") << "gst" << QByteArray("000000000RT0001") << false;
        QTest::newRow("gst RC program") << "gst" << QByteArray("046454286RC0001") << false;
        QTest::newRow("rz valid") << "rz" << QByteArray("046454286rz0001") << true;
        QTest::newRow("rz all-zero root") << "rz" << QByteArray("000000000RZ0001") << true;
        QTest::newRow("rz wrong check digit") << "rz" << QByteArray("046454287RZ0001") << false;
        QTest::newRow("rz RC program") << "rz" << QByteArray("046454286RC0001") << false;

        // Trust, tax shelter and file numbers.
        QTest::newRow("trust T") << "trust" << QByteArray("T12345678") << true;
        QTest::newRow("trust t") << "trust" << QByteArray("t12345678") << true;
        QTest::newRow("trust A") << "trust" << QByteArray("A12345678") << true;
        QTest::newRow("trust a") << "trust" << QByteArray("a12345678") << false;
        QTest::newRow("trust short") << "trust" << QByteArray("T1234567") << false;
        QTest::newRow("trust letter at end") << "trust" << QByteArray("T1234567X") << false;
        QTest::newRow("shelter small") << "shelter" << QByteArray("ts123456") << true;
        QTest::newRow("shelter short") << "shelter" << QByteArray("TS12345") << false;
        QTest::newRow("shelter wrong prefix") << "shelter" << QByteArray("TX123456") << false;
        QTest::newRow("file id") << "fileid" << QByteArray("123456789") << true;
        QTest::newRow("file id short") << "fileid" << QByteArray("12345678") << false;
        QTest::newRow("file id letter") << "fileid" << QByteArray("12345678X") << false;

        // Codes and dates.
        QTest::newRow("sred") << "sred" << QByteArray("2.02.01") << true;
        QTest::newRow("sred comma") << "sred" << QByteArray("2,02.01") << false;
        QTest::newRow("sred six") << "sred" << QByteArray("2.02.0") << false;
        QTest::newRow("date") << "date" << QByteArray("20250101") << true;
        QTest::newRow("date no calendar") << "date" << QByteArray("20251399") << true;
        QTest::newRow("date trailing text") << "date" << QByteArray("20250101T") << true;
        QTest::newRow("date seven") << "date" << QByteArray("2025010") << false;
        QTest::newRow("date dashes") << "date" << QByteArray("2025-01-01") << false;
        QTest::newRow("country CAN") << "country" << QByteArray("CAN") << true;
        QTest::newRow("country can") << "country" << QByteArray("can") << false;
        QTest::newRow("country CA") << "country" << QByteArray("CA") << false;

        // Postal codes.
        QTest::newRow("ca bare") << "capost" << QByteArray("K1A0B1") << true;
        QTest::newRow("ca small with space") << "capost" << QByteArray("k1a 0b1") << true;
        QTest::newRow("ca small with hyphen") << "capost" << QByteArray("k1a-0b1") << true;
        QTest::newRow("ca underscore") << "capost" << QByteArray("K1A_0B1") << false;
        QTest::newRow("ca five") << "capost" << QByteArray("K1A0B") << false;
        QTest::newRow("ca followed by city") << "capost" << QByteArray("K1A 0B1 Ottawa") << true;
        QTest::newRow("ca six with space") << "capost" << QByteArray("K1A 0B") << false;
        QTest::newRow("ca digit first") << "capost" << QByteArray("1KA0B1") << false;
        QTest::newRow("us five") << "uspost" << QByteArray("12345") << true;
        QTest::newRow("us nine") << "uspost" << QByteArray("123456789") << true;
        QTest::newRow("us zip+4") << "uspost" << QByteArray("12345-6789") << true;
        QTest::newRow("us four") << "uspost" << QByteArray("1234") << false;
        QTest::newRow("us eight") << "uspost" << QByteArray("12345-67") << false;
        QTest::newRow("us hyphens only") << "uspost" << QByteArray("-----") << true;
        QTest::newRow("us nine with hyphen") << "uspost" << QByteArray("12345-678") << true;
        QTest::newRow("us space") << "uspost" << QByteArray("12345 6789") << false;
    }

    void identifiers()
    {
        QFETCH(QString, check);
        QFETCH(QByteArray, text);
        QFETCH(bool, expected);
        const ByteCheck fn = checkNamed(check);
        QVERIFY2(fn, qPrintable(check));
        QCOMPARE(fn(text.constData()), expected);
    }

    void nullTextIsRefused()
    {
        QVERIFY(!CheckMod10(nullptr));
        QVERIFY(!CheckSIN(nullptr));
        QVERIFY(!CheckBusiNum2(nullptr));
        QVERIFY(!CheckTrustNumber(nullptr));
        QVERIFY(!CheckCAPostCode(nullptr));
        QVERIFY(!CheckDate(nullptr));
    }

    void acceptedListComesFirst()
    {
        char const *accepted[] = {"PENDING", "APPLIED", nullptr};
        QVERIFY(CheckTrustNumber("pending", accepted));
        QVERIFY(CheckTrustNumber("T12345678", accepted));
        QVERIFY(!CheckTrustNumber("pending"));
        QVERIFY(CheckSIN("Applied", accepted));
        QVERIFY(!CheckSIN("Applied"));
        QVERIFY(!CheckSIN("046454287", accepted));
    }

    void characterClasses()
    {
        QVERIFY(IsAlphaChar('$') && IsAlphaChar('<') && IsAlphaChar('z'));
        QVERIFY(!IsAlphaChar('#') && !IsAlphaChar('1') && !IsAlphaChar('\0'));
        QVERIFY(isAlphabetic('Q') && !isAlphabetic('\xe9'));
        QVERIFY(isCharDiacritic(QChar(0xC0)));
        QVERIFY(isCharDiacritic(QChar(0xD7))); // multiplication sign lies in the range
        QVERIFY(isCharDiacritic(QChar(0xFF)));
        QVERIFY(!isCharDiacritic(QChar(0xC5)));
        QVERIFY(!isCharDiacritic(QChar(0xF5)));
        QVERIFY(!isCharDiacritic(QChar(0xBF)));
        QVERIFY(!isCharDiacritic(QChar(0x100)));
    }

    void digitTexts()
    {
        QVERIFY(!IsDigits(""));
        QVERIFY(IsDigits("0123"));
        QVERIFY(CheckIsDigitStr(CString("")));
        QVERIFY(!CheckIsDigitStr(CString("12 3")));
        QVERIFY(IsAllZeroString(CString("")));
        QVERIFY(IsAllZeroString(CString("000")));
        QVERIFY(!IsAllZeroString(CString("010")));
        QCOMPARE(GetNumStr(CString("(613) 555-0100")).m_str, QString("6135550100"));
        CString digits("9");
        GetPureDigitStr(CString("a1b2"), digits);
        QCOMPARE(digits.m_str, QString("912"));
    }

    void rawPostcodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("small letters") << "k1a 0b1" << "K1A0B1";
        QTest::newRow("hyphen and city") << "K1A-0B1 Ottawa" << "K1A0B1";
        QTest::newRow("leading digits") << "12K1A0B1" << "K1A0B1";
        QTest::newRow("partial") << "K1A" << "K1A";
        QTest::newRow("nothing usable") << "#12-" << "";
    }

    void rawPostcodes()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(GetCARawPostcode(CString(text)).m_str, expected);
        QCOMPARE(GetRawPostcode(CString(text)).m_str, expected);
    }

    // The form in which identifiers are stored: Canadian postal codes and trust numbers put
    // right, every other text left as typed for the validation to judge.
    void storedIdentifiers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("postalCode");
        QTest::addColumn<QString>("trustNumber");
        QTest::newRow("small letters") << "m5h2n2" << "M5H 2N2" << "m5h2n2";
        QTest::newRow("hyphen") << "M5H-2N2" << "M5H 2N2" << "M5H-2N2";
        QTest::newRow("blanks around") << " k1a 0b1 " << "K1A 0B1" << " k1a 0b1 ";
        QTest::newRow("ZIP code") << "90210-1234" << "90210-1234" << "90210-1234";
        QTest::newRow("two blanks inside") << "K1A  0B1" << "K1A  0B1" << "K1A  0B1";
        QTest::newRow("small t") << "t12345678" << "t12345678" << "T12345678";
        QTest::newRow("padded") << " T12345678 " << " T12345678 " << "T12345678";
        QTest::newRow("account A") << "a00012345" << "a00012345" << "A00012345";
        QTest::newRow("seven digits") << "t1234567" << "t1234567" << "t1234567";
        QTest::newRow("empty") << "" << "" << "";
    }

    void storedIdentifiers()
    {
        QFETCH(QString, text);
        QFETCH(QString, postalCode);
        QFETCH(QString, trustNumber);
        QCOMPARE(StoredPostalCode(CString(text)).m_str, postalCode);
        QCOMPARE(StoredTrustNumber(CString(text)).m_str, trustNumber);
    }

    void usRawPostcode()
    {
        QCOMPARE(GetUSRawPostcode(CString("  12345-6789 \t")).m_str, QString("12345"));
        QCOMPARE(GetUSRawPostcode(CString(" 123 ")).m_str, QString("123"));
    }
};

QTEST_GUILESS_MAIN(TestValidators)
#include "tst_validators.moc"
