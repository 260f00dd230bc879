/*
 * Starts and ends TabWndApp on real files and checks what it leaves behind. Each test builds a
 * Folders, constructs the app on its paths and calls initInstance(), which answers 0 or an error
 * code. The failure tests pin the order of the start: data folder, program log, store, then
 * configuration, so a step that fails leaves the later ones undone. Tests about lasting data
 * destroy the first app before they read its files or start another on the same folders.
 */
#include "../support/TestFiles.h"
#include "startup/TabWndApp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Run, program and data folders inside one temporary folder.
struct Folders {
    // Deletes the whole tree when it is destroyed. The tests declare Folders ahead of the app, so
    // the app is gone before its files are.
    QTemporaryDir root;
    TabWndAppFolders folders;

    Folders()
    {
        folders.runFolder = root.filePath(QStringLiteral("run"));
        folders.programFolder = root.filePath(QStringLiteral("program"));
        // Not created here, unlike the run and program folders: the first start has to make both
        // levels itself before it can put the store there.
        folders.dataFolder = root.filePath(QStringLiteral("data/appdata"));
        folders.pluginFolder = root.filePath(QStringLiteral("program/plugins"));
        QDir().mkpath(folders.runFolder);
        QDir().mkpath(folders.programFolder);
    }
    QString run(char const *name) const { return QDir(folders.runFolder).filePath(QLatin1String(name)); }
    QString program(char const *name) const { return QDir(folders.programFolder).filePath(QLatin1String(name)); }
    QString data(char const *name) const { return QDir(folders.dataFolder).filePath(QLatin1String(name)); }
};

// Makes a callback that gives the same value whichever secret is asked for. The value is captured
// by copy, so the callback does not depend on the caller's string.
CT2Secrets::AskFn answer(QString const &value)
{
    return [value](CT2Secrets::Id, QString const &, QString &out) {
        out = value;
        return true;
    };
}

} // namespace

class TestTabWndApp : public QObject
{
    Q_OBJECT

private slots:
    void firstRunCreatesStoreAndRecentFilesSurviveRestart();
    void configFromRunFolderThenProgramFolder();
    void folderThatCannotBeMadeFailsWith99();
    void storeThatCannotBeOpenedFailsWith103();
    void noSecretInConfigStoreOrLog();
};

void TestTabWndApp::firstRunCreatesStoreAndRecentFilesSurviveRestart()
{
    Folders f;
    QVERIFY(!QFile::exists(f.data("tavrel2025.db")));
    {
        // The app lives in its own block, so that the second start finds only what reached the
        // disk.
        TabWndApp app(f.folders, nullptr, {});
        QCOMPARE(theApp(), &app);
        QCOMPARE(app.initInstance(), 0);
        QVERIFY(QFile::exists(f.data("tavrel2025.db")));
        QVERIFY(QFile::exists(f.run("Tavrel2025.log")));
        // No gr_path.ini anywhere: the defaults, and the preferences would write the run folder's.
        QCOMPARE(app.configFilePath(), f.run("gr_path.ini"));
        app.recordReturnEvent(QLatin1String(CSqliteDBManager::EventOpen), QStringLiteral("/returns/first.d25"));
        app.recordReturnEvent(QLatin1String(CSqliteDBManager::EventSave), QStringLiteral("/returns/second.d25"));
        // Filing and printing go to the history only.
        app.recordReturnEvent(QLatin1String(CSqliteDBManager::EventPrint), QStringLiteral("/returns/third.d25"),
                              QStringLiteral("T3 2025.pdf"));
        QVERIFY(app.store().setConfig(QStringLiteral("StartPage"), QStringLiteral("recent")));
    }
    QCOMPARE(theApp(), nullptr);

    TabWndApp again(f.folders, nullptr, {});
    QCOMPARE(again.initInstance(), 0);
    // Newest first, and without the printed return, which was recorded last but belongs to the
    // history only.
    QCOMPARE(again.store().recentFiles(), (QStringList{"/returns/second.d25", "/returns/first.d25"}));
    QCOMPARE(again.storeSettings().value(QStringLiteral("StartPage")), QStringLiteral("recent"));
    QList<CSqliteDBManager::HistoryRow> const history = again.store().history();
    QCOMPARE(history.size(), 3);
    QCOMPARE(history.at(0).event, QStringLiteral("print"));
    // The history joins the path and the extra text with a space; row 0 is the latest event.
    QCOMPARE(history.at(0).detail, QStringLiteral("/returns/third.d25 T3 2025.pdf"));
    QCOMPARE(history.at(2).event, QStringLiteral("open"));
    QVERIFY(readText(f.run("Tavrel2025.log")).contains("INFO save /returns/second.d25"));
}

void TestTabWndApp::folderThatCannotBeMadeFailsWith99()
{
    Folders f;
    // A plain file stands where a parent folder is needed, so creating the data folder must fail.
    writeText(f.run("a-file"), "x");
    f.folders.dataFolder = f.run("a-file/appdata");
    TabWndApp app(f.folders, nullptr, {});
    QCOMPARE(app.initInstance(), 99);
    QVERIFY(app.errorMessage().contains(QStringLiteral("a-file")));
    // The run folder exists and could take a log, so its absence shows that the start gave up
    // before opening one.
    QVERIFY(!QFile::exists(f.run("Tavrel2025.log")));
}

void TestTabWndApp::configFromRunFolderThenProgramFolder()
{
    Folders f;
    writeText(f.program("gr_path.ini"), "RepID=from-program\nUIFontSize=14\n");
    // The name only begins like the configuration file's, and in capitals: it must not be picked
    // up ahead of the program folder's file.
    writeText(f.run("GR_PATH.INI.bak"), "RepID=not-this-one\n");
    {
        TabWndApp app(f.folders, nullptr, {});
        QCOMPARE(app.initInstance(), 0);
        QCOMPARE(app.config().m_repID.m_str, QStringLiteral("from-program"));
        QCOMPARE(app.config().m_uiFontSize, 14);
        QCOMPARE(app.configFilePath(), f.program("gr_path.ini"));
    }
    writeText(f.run("gr_path.ini"), "repid=from-run\n");
    TabWndApp app(f.folders, nullptr, {});
    QCOMPARE(app.initInstance(), 0);
    QCOMPARE(app.config().m_repID.m_str, QStringLiteral("from-run"));
    // The run folder's file does not set the font size, and the result is the default rather than
    // the program folder's 14: one file is used alone, the two are not merged. The lower-case key
    // repid is accepted too.
    QCOMPARE(app.config().m_uiFontSize, int(CT2AppConfig::DefaultFontSize));
    QCOMPARE(app.configFilePath(), f.run("gr_path.ini"));
}

void TestTabWndApp::storeThatCannotBeOpenedFailsWith103()
{
    Folders f;
    QVERIFY(QDir().mkpath(f.data("tavrel2025.db")));  // a folder where the database should be
    writeText(f.run("gr_path.ini"), "RepID=never-read\n");

    TabWndApp app(f.folders, nullptr, {});
    QCOMPARE(app.initInstance(), 103);
    QVERIFY(app.errorMessage().contains(QDir::toNativeSeparators(f.data("tavrel2025.db"))));
    QVERIFY(app.errorMessage().contains(QStringLiteral("unable to open database file")));
    // The configuration comes after the store: it was not read.
    QVERIFY(app.config().m_repID.IsEmpty());
    // The failure is in the program log.
    QVERIFY(readText(f.run("Tavrel2025.log")).contains("ERROR The store"));
}

void TestTabWndApp::noSecretInConfigStoreOrLog()
{
    Folders f;
    QString const efilerPassword = QStringLiteral("Efile-Pw-4471");
    QString const askedToken = QStringLiteral("Signara-Tok-9902");
    {
        TabWndApp app(f.folders, nullptr, answer(askedToken));
        QCOMPARE(app.initInstance(), 0);

        // One secret is set directly and the other comes from the callback, so both ways in are
        // covered.
        app.secrets().setSecret(CT2Secrets::EFilerPassword, efilerPassword);
        QCOMPARE(app.secrets().secret(CT2Secrets::SignaraToken), askedToken);

        app.config().m_eFileTransmitterNo = "T7788";
        QVERIFY(app.saveConfig());
        app.store().addHistory(QLatin1String(CSqliteDBManager::EventFiling), QStringLiteral("T7788 accepted"));
        app.store().setConfig(QStringLiteral("EFileTransmitterNo"), QStringLiteral("T7788"));
        // Both secrets are sent towards the log on purpose, one through the app's own log and one
        // through Qt's messages.
        app.log().info(QStringLiteral("signing in with ") + efilerPassword);
        qWarning().noquote() << "Authorization: Bearer" << askedToken;
    }
    // Read once the app is destroyed, so that anything written at its end is included.
    QByteArray const ini = readText(f.run("gr_path.ini"));
    QByteArray const db = readText(f.data("tavrel2025.db"));
    QByteArray const log = readText(f.run("Tavrel2025.log"));
    // These texts must be present, which shows that the files were really written; otherwise the
    // search for secrets below could pass on empty files.
    QVERIFY(ini.contains("EFileTransmitterNo=T7788"));
    QVERIFY(db.contains("T7788 accepted"));
    QVERIFY(log.contains("Bearer ********"));
    for (QString const &secret : {efilerPassword, askedToken}) {
        for (QByteArray const *file : {&ini, &db, &log})
            QVERIFY2(!file->contains(secret.toUtf8()), qPrintable(secret));
    }
}

QTEST_MAIN(TestTabWndApp)
#include "tst_tabwndapp.moc"
