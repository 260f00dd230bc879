/*
 * Checks how files of key=value lines are read into variables that were registered by address.
 * SampleConfig registers its members under their keys, writeFile puts the given bytes into a new
 * file, and readConfigFile then changes the members, which the tests compare with the expected
 * values. Each test builds its own SampleConfig, so the tests share just the temporary folder and
 * the file counter. Platform is not registered by SampleConfig; the base class turns it into
 * m_osType.
 */
#include "CAppConfig.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A configuration like the application's: a few settings with defaults,
// registered under their keys, and a count of the after-read hook calls.
class SampleConfig : public CAppConfig
{
public:
    SampleConfig()
    {
        // The values differ from those in most test files, so a setting that was left alone can be
        // told from one that was read.
        m_dataPath = "C:\\Data";
        m_server = "default.example";
        m_proxy = "";
        m_useProxy = false;
        m_devMode = true;
        // The maps keep the addresses of this object's members. A memberwise copy would go on
        // writing into the original, and the object must outlive the reading.
        m_stringKeys["DataPath"] = &m_dataPath;
        m_stringKeys["Server"] = &m_server;
        m_stringKeys["Proxy"] = &m_proxy;
        m_boolKeys["UseProxy"] = &m_useProxy;
        m_boolKeys["DevMode"] = &m_devMode;
    }

    // Counts one call per readConfigFile, also when there was no file to read.
    void afterReadConfigFile() override { ++m_afterReadCalls; }

    CString m_dataPath;
    CString m_server;
    CString m_proxy;
    bool m_useProxy;
    bool m_devMode;
    int m_afterReadCalls = 0;
};

} // namespace

class TestAppConfig : public QObject
{
    Q_OBJECT

private:
    // Removes the folder and its files when the test object is destroyed.
    QTemporaryDir m_dir;
    // Raised before each use, so the names run gr_path_1.ini, gr_path_2.ini and so on, and a test
    // that reads two files gets two different ones.
    int m_fileCount = 0;

    // Writes the bytes to a fresh file in the temporary folder; returns its path.
    QByteArray writeFile(QByteArray const &content)
    {
        QString const path = m_dir.filePath(QStringLiteral("gr_path_%1.ini").arg(++m_fileCount));
        QFile file(path);
        // qFatal ends the run. QVERIFY can't be used here because it returns without a value.
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the test file");
        file.write(content);
        // The local QFile is closed and flushed on return, before the path is used. Callers take
        // constData() of the returned temporary, which lives until the end of the full expression
        // and so through the call of readConfigFile.
        return path.toLatin1();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void linesSetRegisteredStrings()
    {
        SampleConfig config;
        // Spaces around key and value and the line ends are dropped, but the space inside "Returns
        // 2025" stays. Keys match in any case, so SERVER replaces server. Only the first '='
        // divides the line, which leaves "a=b==c" as the value. Lines without '=' and unknown keys
        // are passed over, and the last line needs no line end.
        config.readConfigFile(writeFile("  dAtApAtH  =   D:\\Returns 2025  \r\n"
                                        "server=first.example\r\n"
                                        "SERVER = a=b==c\r\n"
                                        "# Proxy = commented.example\n"
                                        "no equals sign here\n"
                                        "\n"
                                        "Unknown=value\n"
                                        "Proxy=").constData());
        QCOMPARE(config.m_dataPath.m_str, QStringLiteral("D:\\Returns 2025"));
        QCOMPARE(config.m_server.m_str, QStringLiteral("a=b==c"));
        QCOMPARE(config.m_proxy.m_str, QString());
        QCOMPARE(config.m_afterReadCalls, 1);
    }

    void commentKeyMatchesOnlyWhenRegistered()
    {
        SampleConfig config;
        CString hashKey("unset");
        // A leading '#' is part of the key and not a comment sign of its own. "#proxy" therefore
        // finds this entry, while "# Server" sets nothing because no such key is registered.
        config.m_stringKeys["#Proxy"] = &hashKey;
        config.readConfigFile(writeFile("#proxy=set\n# Server=other\n").constData());
        QCOMPARE(hashKey.m_str, QStringLiteral("set"));
        QCOMPARE(config.m_server.m_str, QStringLiteral("default.example"));
    }

    void booleanWords_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        QTest::newRow("YES") << QByteArray("YES") << false << true;
        QTest::newRow("True") << QByteArray("True") << false << true;
        QTest::newRow("1") << QByteArray("1") << false << true;
        QTest::newRow("no") << QByteArray("no") << true << false;
        QTest::newRow("FALSE") << QByteArray("FALSE") << true << false;
        QTest::newRow("0") << QByteArray("0") << true << false;
        // A word that is not recognised keeps the former value. The row is run from true and from
        // false, since one alone could not tell keeping from setting.
        QTest::newRow("2 keeps true") << QByteArray("2") << true << true;
        QTest::newRow("2 keeps false") << QByteArray("2") << false << false;
        QTest::newRow("empty keeps") << QByteArray("") << true << true;
        QTest::newRow("on keeps") << QByteArray("on") << false << false;
    }

    void booleanWords()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, before);
        QFETCH(bool, after);
        SampleConfig config;
        config.m_useProxy = before;
        config.readConfigFile(writeFile("useproxy = " + value + "\n").constData());
        QCOMPARE(config.m_useProxy, after);
    }

    void lastLineForAKeyWins()
    {
        SampleConfig config;
        config.readConfigFile(writeFile("DevMode=no\nServer=one\nDEVMODE=yes\nserver=two\n").constData());
        QCOMPARE(config.m_server.m_str, QStringLiteral("two"));
        QCOMPARE(config.m_devMode, true);
    }

    void longLineIsReadWhole()
    {
        // A value long enough that a reader working in pieces of 511
        // characters would cut it and take its tail for a line of its own.
        QByteArray const head = "Server=";
        // "Server=" has 7 characters, so 504 are added and "Proxy=leaked" starts exactly after
        // character 511. A reader that cut there would set m_proxy to "leaked".
        QByteArray value(511 - head.size(), 'x');
        value += "Proxy=leaked";
        value += QByteArray(2000, 'y');
        SampleConfig config;
        config.readConfigFile(writeFile(head + value + "\r\nDataPath=after\r\n").constData());
        QCOMPARE(config.m_server.m_str, QString::fromLatin1(value));
        QCOMPARE(config.m_proxy.m_str, QString());
        QCOMPARE(config.m_dataPath.m_str, QStringLiteral("after"));
    }

    void platform_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("osType");
        // A missing Platform line gives 0, the same as "win" and as a name that isn't known. Only
        // linux (1) and mac (2), in any case, give something else.
        QTest::newRow("none") << QByteArray("Server=x\n") << 0;
        QTest::newRow("linux") << QByteArray("Platform=linux\n") << 1;
        QTest::newRow("LiNuX") << QByteArray("platform = LiNuX\n") << 1;
        QTest::newRow("Mac") << QByteArray("PLATFORM=Mac\n") << 2;
        QTest::newRow("win") << QByteArray("Platform=win\n") << 0;
        QTest::newRow("other") << QByteArray("Platform=beos\n") << 0;
    }

    void platform()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, osType);
        SampleConfig config;
        config.readConfigFile(writeFile(content).constData());
        QCOMPARE(config.m_osType, osType);
        // Follows from the type alone, so an unknown platform name counts as Windows.
        QCOMPARE(config.isPlatformWindows(), osType == 0);
    }

    void secondFileSetsOnlyItsKeys()
    {
        SampleConfig config;
        config.readConfigFile(writeFile("Server=one\nPlatform=linux\nUseProxy=yes\n").constData());
        // A second reading starts from the values of the first: the server, the proxy flag and the
        // type 1 stay, although this file names none of them.
        config.readConfigFile(writeFile("DataPath=two\n").constData());
        QCOMPARE(config.m_server.m_str, QStringLiteral("one"));
        QCOMPARE(config.m_dataPath.m_str, QStringLiteral("two"));
        QCOMPARE(config.m_useProxy, true);
        QCOMPARE(config.m_osType, 1);
        QCOMPARE(config.m_afterReadCalls, 2);
    }

    void missingFileKeepsDefaultsAndCallsHook()
    {
        SampleConfig config;
        // Set by hand, so that the type 2 below shows that the platform is worked out even when no
        // file could be read, both for the absent path and for null.
        config.m_platform = "mac";
        config.readConfigFile(m_dir.filePath(QStringLiteral("absent.ini")).toLatin1().constData());
        config.readConfigFile(nullptr);
        QCOMPARE(config.m_afterReadCalls, 2);
        QCOMPARE(config.m_server.m_str, QStringLiteral("default.example"));
        QCOMPARE(config.m_devMode, true);
        QCOMPARE(config.m_osType, 2);
        // Puts the type back to 0 although the platform had been set to "mac".
        config.privAutoCheckOSType();
        QCOMPARE(config.m_osType, 0);
    }

    void setStringValIfNotSet()
    {
        CString empty;
        CAppConfig::setStringValIfNotSet(empty, "fallback");
        QCOMPARE(empty.m_str, QStringLiteral("fallback"));
        // Only an empty text counts as not set; a single space is kept.
        CString space(" ");
        CAppConfig::setStringValIfNotSet(space, "fallback");
        QCOMPARE(space.m_str, QStringLiteral(" "));
    }

    void docPathAppendsHomeDocuments()
    {
        CString path("prefix:");
        // The text already in path stays in front. None of the other three arguments shows up in
        // the result.
        formatWinDocPathToMacPath(path, CString("C:\\ignored"), "ignored", 7);
        QCOMPARE(path.m_str, QStringLiteral("prefix:") + QDir::homePath() + QStringLiteral("/Documents"));
    }
};

QTEST_GUILESS_MAIN(TestAppConfig)
#include "tst_appconfig.moc"
