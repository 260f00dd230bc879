/*
 * Checks how the program's settings file is found, read and written back. Each test writes a small
 * file in a temporary folder and passes it to the configuration class, then looks at the fields,
 * at values worked out from them such as the host in use, or at the file's text after writing. The
 * cases cover keys in any letter case, values that are not usable, the choice between two folders,
 * and lines that the program does not know.
 */
#include "../support/TestFiles.h"
#include "config/CT2AppConfig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestT2AppConfig : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryKeyWithoutRegardToCase();
    void derivedSettings_data();
    void derivedSettings();
    void locateConfigFile_data();
    void locateConfigFile();
    void writeKeepsUnknownLinesAndReadsBack();
};

void TestT2AppConfig::readsEveryKeyWithoutRegardToCase()
{
    QTemporaryDir dir;
    QString const path = dir.filePath(QStringLiteral("gr_path.ini"));
    // The keys are spelt in mixed case, one line has spaces around its equals sign and value, and
    // the booleans use different words: YES, 1 and no.
    writeText(path, "efiletransmitterno=T1234\nEFILEPREPARERNO = P77 \nRepId=R9\n"
                    "crahostprod=prod.example\nCRAHostTest=test.example\nusetesthost=YES\n"
                    "PrintServiceURL=https://print\nSignaraURL=https://sig\nWexrowURL=https://wex/%1\n"
                    "PdfFolder=/tmp/pdfs\nEnableFilingReport=1\nDevMode=no\nDevPrintFilePath=/dev/print\n"
                    "NaicsHost=naics.example\nUIFontSize=12\nPlatform=linux\n");
    CT2AppConfig config;
    QVERIFY(config.readFrom(path));
    QCOMPARE(config.m_eFileTransmitterNo.m_str, QStringLiteral("T1234"));
    // The spaces around the value " P77 " are not part of it.
    QCOMPARE(config.m_eFilePreparerNo.m_str, QStringLiteral("P77"));
    QCOMPARE(config.m_repID.m_str, QStringLiteral("R9"));
    QCOMPARE(config.m_craHostProd.m_str, QStringLiteral("prod.example"));
    QVERIFY(config.m_useTestHost);
    // UseTestHost decides which of the two hosts is returned; with YES it is the test host, though
    // both are set.
    QCOMPARE(config.craHost(), QStringLiteral("test.example"));
    QCOMPARE(config.m_printServiceURL.m_str, QStringLiteral("https://print"));
    QCOMPARE(config.m_signaraURL.m_str, QStringLiteral("https://sig"));
    // The placeholder must come through as written, to be filled in when the address is used.
    QCOMPARE(config.m_wexrowURL.m_str, QStringLiteral("https://wex/%1"));
    QCOMPARE(config.m_pdfFolderPath, QStringLiteral("/tmp/pdfs"));
    QVERIFY(config.m_enableFilingReport);
    QVERIFY(!config.m_devMode);
    QCOMPARE(config.m_devPrintFilePath.m_str, QStringLiteral("/dev/print"));
    QCOMPARE(config.m_naicsHost.m_str, QStringLiteral("naics.example"));
    QCOMPARE(config.m_uiFontSize, 12);
    QVERIFY(!config.isPlatformWindows());
}

void TestT2AppConfig::derivedSettings_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<bool>("testHost");

    // Taken from the class, so that a change of the default size does not break these rows.
    int const byDefault = CT2AppConfig::DefaultFontSize;
    QTest::newRow("defaults") << QByteArray() << byDefault << false;
    QTest::newRow("font size not a number") << QByteArray("UIFontSize=big\n") << byDefault << false;
    // A size out of range gives the default, not the nearest allowed size.
    QTest::newRow("font size too large") << QByteArray("UIFontSize=400\n") << byDefault << false;
    // The lower bound itself is accepted.
    QTest::newRow("smallest font size") << QByteArray("UIFontSize=6\n") << 6 << false;
    QTest::newRow("unknown boolean word keeps the default") << QByteArray("UseTestHost=maybe\n") << byDefault << false;
    // The three lines are one key in different letter case. Read in turn they give true, false,
    // true, so the test host is used; stopping at the second line would give the other host.
    QTest::newRow("last line of a key wins") << QByteArray("UseTestHost=true\nusetesthost=false\nUseTestHost=1\n")
                                             << byDefault << true;
}

void TestT2AppConfig::derivedSettings()
{
    QFETCH(QByteArray, text);
    QFETCH(int, fontSize);
    QFETCH(bool, testHost);

    QTemporaryDir dir;
    QString const path = dir.filePath(QStringLiteral("gr_path.ini"));
    // The row's text follows the two host lines, so craHost() returns "test" or "prod" and shows
    // which way the flag was read.
    writeText(path, "CRAHostProd=prod\nCRAHostTest=test\n" + text);
    CT2AppConfig config;
    QVERIFY(config.readFrom(path));
    QCOMPARE(config.m_uiFontSize, fontSize);
    QCOMPARE(config.craHost(), testHost ? QStringLiteral("test") : QStringLiteral("prod"));
    // No row sets a PDF folder, so this checks that a default is filled in.
    QVERIFY(!config.m_pdfFolderPath.isEmpty());
}

void TestT2AppConfig::locateConfigFile_data()
{
    QTest::addColumn<bool>("inRunFolder");
    QTest::addColumn<bool>("inProgramFolder");
    // "run" and "program" stand for the place where the file should be found, and are also the
    // RepID written there. An empty text means that none should be found.
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("runFolder");

    QTest::newRow("both: the run folder's") << true << true << "run" << "run";
    QTest::newRow("run folder only") << true << false << "run" << "run";
    QTest::newRow("program folder only") << false << true << "program" << "run";
    QTest::newRow("neither") << false << false << "" << "run";
    // The name lies outside ASCII and is given as UTF-8 bytes, so finding and reading must both
    // keep the path intact.
    QTest::newRow("run folder named in another script")
        << true << false << "run" << QString::fromUtf8("\xd0\xb7\xd0\xb0\xd0\xbf\xd1\x83\xd1\x81\xd0\xba");
}

void TestT2AppConfig::locateConfigFile()
{
    QFETCH(bool, inRunFolder);
    QFETCH(bool, inProgramFolder);
    QFETCH(QString, expected);
    QFETCH(QString, runFolder);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(runFolder));
    QDir(dir.path()).mkpath(QStringLiteral("program"));
    // A folder of that name is not a configuration file.
    QDir(dir.path()).mkpath(runFolder + QStringLiteral("/sub/gr_path.ini"));
    // Each file carries its own RepID, so the value read at the end tells which of the two was
    // opened, not only which path was returned.
    if (inRunFolder)
        writeText(dir.filePath(runFolder + QStringLiteral("/gr_path.ini")), "RepID=run\n");
    if (inProgramFolder)
        writeText(dir.filePath(QStringLiteral("program/gr_path.ini")), "RepID=program\n");

    QString const found = CT2AppConfig::locateConfigFile(dir.filePath(runFolder),
                                                         dir.filePath(QStringLiteral("program")));
    if (expected.isEmpty()) {
        QVERIFY(found.isEmpty());
        // The only entry of that name in "sub" is a folder, and the program folder is given as
        // empty, so nothing may be returned.
        QVERIFY(CT2AppConfig::locateConfigFile(dir.filePath(runFolder + QStringLiteral("/sub")), QString())
                    .isEmpty());
        return;
    }
    // Turns the place into the real folder name, which differs from "run" in the last row.
    QString const folder = expected == QLatin1String("run") ? runFolder : expected;
    QCOMPARE(found, dir.filePath(folder + QStringLiteral("/gr_path.ini")));
    CT2AppConfig config;
    QVERIFY(config.readFrom(found));
    QCOMPARE(config.m_repID.m_str, expected);
}

void TestT2AppConfig::writeKeepsUnknownLinesAndReadsBack()
{
    QTemporaryDir dir;
    QString const path = dir.filePath(QStringLiteral("gr_path.ini"));
    // Each line tries one thing: a comment, a known key in lower case, an unknown key, a second
    // line for the known key, and a line without an equals sign.
    writeText(path, "# preparer office\nrepid=OLD\nSomethingElse=kept\nREPID=duplicate\nno equals sign here\n");

    CT2AppConfig config;
    QVERIFY(config.readFrom(path));
    config.m_repID = "NEW";
    config.m_useTestHost = true;
    // The size is changed through its text form, which is what gets written; the number is checked
    // after reading the file again.
    config.m_uiFontSizeText = "11";
    QString error;
    QVERIFY2(config.writeTo(path, &error), qPrintable(error));

    QByteArray const text = readText(path);
    // The line keeps its place and its own spelling, "repid", with only the value replaced. The
    // second REPID line must go: as the last line of a key wins on reading, it would override the
    // new value.
    QVERIFY(text.startsWith("# preparer office\nrepid=NEW\nSomethingElse=kept\nno equals sign here\n"));
    QVERIFY(!text.contains("duplicate"));
    // This key was not in the file, so it has to be added, with the flag written as a word.
    QVERIFY(text.contains("UseTestHost=true\n"));
    QCOMPARE(text.count("=NEW"), 1);

    CT2AppConfig reread;
    QVERIFY(reread.readFrom(path));
    QCOMPARE(reread.m_repID.m_str, QStringLiteral("NEW"));
    QVERIFY(reread.m_useTestHost);
    QCOMPARE(reread.m_uiFontSize, 11);

    // A file that cannot be replaced leaves a message naming it.
    QString const blocked = dir.filePath(QStringLiteral("missing-folder/gr_path.ini"));
    QVERIFY(!config.writeTo(blocked, &error));
    QVERIFY(error.contains(QStringLiteral("Program cannot read/write config file")));
    QVERIFY(error.contains(QStringLiteral("missing-folder")));
}

QTEST_GUILESS_MAIN(TestT2AppConfig)
#include "tst_t2appconfig.moc"
