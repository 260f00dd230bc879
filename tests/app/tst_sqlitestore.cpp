/*
 * Exercises the SQLite store through its public calls, on database files in temporary folders.
 * Each test makes its own folder and store, so no rows carry over from one to the next. Rows are
 * written and read back through the same store, through a second one opened on the same path, or
 * through a plain Qt connection where the store's own view is not enough: to list the tables in
 * the file, and to drop one while the store is open. The last test gives open() paths that cannot
 * work, and checks the code, the message and the state left behind.
 */
#include "store/CSqliteDBManager.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows for the slot of the same name without it. The class has no data members, so a test can be
// moved or run alone.
class TestSqliteStore : public QObject
{
    Q_OBJECT

private slots:
    void createsTablesOnFirstOpen();
    void recentFilesSurviveReopen();
    void historyRows();
    void historyAndRecentFileTogether();
    void valuesAreBoundNotSpliced();
    void statementsFollowTheOpenStore();
    void cannotOpen_data();
    void cannotOpen();
};

void TestSqliteStore::createsTablesOnFirstOpen()
{
    QTemporaryDir dir;
    QString const path = dir.filePath(QLatin1String(CSqliteDBManager::FileName));
    // The folder is new, so a file found after the block below can only have been made by open().
    QVERIFY(!QFile::exists(path));
    {
        // The store is destroyed at the end of this block, so the probe reads what was left in the
        // file, not what an open store holds.
        CSqliteDBManager store;
        QCOMPARE(store.open(path), 0);
        QVERIFY(store.isOpen());
    }
    QVERIFY(QFile::exists(path));

    QStringList tables;
    {
        // The connection has its own name so that it does not replace Qt's default one. The handle
        // must be gone before removeDatabase(), or Qt warns that the connection is still in use;
        // hence the inner block.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        tables = db.tables();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
    // The name doubles as the failure message, so a failed run tells which table is missing.
    // Further tables do not fail the test.
    for (char const *name : {"tb_config", "tb_taxdata", "tb_taxpayers", "tb_retfile", "tb_history"})
        QVERIFY2(tables.contains(QLatin1String(name)), name);
}

void TestSqliteStore::recentFilesSurviveReopen()
{
    QTemporaryDir dir;
    QString const path = dir.filePath(QStringLiteral("store.db"));
    {
        CSqliteDBManager store;
        QCOMPARE(store.open(path), 0);
        QVERIFY(store.addRecentFile(QStringLiteral("/returns/a.d25")));
        QVERIFY(store.addRecentFile(QStringLiteral("/returns/b.d25")));
        QVERIFY(store.addRecentFile(QStringLiteral("/returns/c.d25")));
        // Opening a file again moves it to the front without a second row.
        QVERIFY(store.addRecentFile(QStringLiteral("/returns/a.d25")));
        QVERIFY(store.setConfig(QStringLiteral("LastFolder"), QStringLiteral("/returns")));
    }
    // The first store is gone by now, so the lists below can only come from the file.
    CSqliteDBManager store;
    QCOMPARE(store.open(path), 0);
    // Added in the order a, b, c, a. The second a moves the first, which gives a, c, b: three
    // entries, not four.
    QCOMPARE(store.recentFiles(), (QStringList{"/returns/a.d25", "/returns/c.d25", "/returns/b.d25"}));
    // The limit keeps the newest entries, so b, the oldest, drops out.
    QCOMPARE(store.recentFiles(2), (QStringList{"/returns/a.d25", "/returns/c.d25"}));
    QCOMPARE(store.config(QStringLiteral("LastFolder")), QStringLiteral("/returns"));

    // c is taken from the middle, to show that the rest keep their order.
    QVERIFY(store.removeRecentFile(QStringLiteral("/returns/c.d25")));
    QCOMPARE(store.recentFiles(), (QStringList{"/returns/a.d25", "/returns/b.d25"}));
}

void TestSqliteStore::historyRows()
{
    QTemporaryDir dir;
    CSqliteDBManager store;
    QCOMPARE(store.open(dir.filePath(QStringLiteral("store.db"))), 0);
    QVERIFY(store.addHistory(QLatin1String(CSqliteDBManager::EventOpen), QStringLiteral("/returns/a.d25")));
    QVERIFY(store.addHistory(QLatin1String(CSqliteDBManager::EventSave), QStringLiteral("/returns/a.d25")));
    QVERIFY(store.addHistory(QLatin1String(CSqliteDBManager::EventFiling), QStringLiteral("accepted 12345")));

    // Rows come newest first: written as open, save, filing, they are read as filing at 0, save at
    // 1 and open at 2.
    QList<CSqliteDBManager::HistoryRow> const rows = store.history();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0).event, QStringLiteral("filing"));
    QCOMPARE(rows.at(0).detail, QStringLiteral("accepted 12345"));
    QCOMPARE(rows.at(2).event, QStringLiteral("open"));
    // Ids grow with each insertion, so the newest row has the larger one.
    QVERIFY(rows.at(0).id > rows.at(2).id);
    // The time is held as text; fromString() gives an invalid value for any other layout, so this
    // fixes the format that readers of the table rely on.
    QVERIFY(QDateTime::fromString(rows.at(1).at, QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid());
}

// An opened or saved file's two rows go in one transaction: where the recent-file row cannot be
// written, the history row is not kept either.
void TestSqliteStore::historyAndRecentFileTogether()
{
    QTemporaryDir dir;
    QString const path = dir.filePath(QStringLiteral("store.db"));
    CSqliteDBManager store;
    QCOMPARE(store.open(path), 0);
    QVERIFY(store.addHistoryAndRecentFile(QLatin1String(CSqliteDBManager::EventOpen), QStringLiteral("/returns/a.d25"),
                                          QStringLiteral("/returns/a.d25")));
    // An empty path means that there is no file to list: the history row is written alone. Hence
    // two history rows below but one recent file.
    QVERIFY(store.addHistoryAndRecentFile(QLatin1String(CSqliteDBManager::EventPrint), QStringLiteral("/returns/a.d25 x.pdf"),
                                          QString()));
    QCOMPARE(store.recentFiles(), QStringList{"/returns/a.d25"});
    QCOMPARE(store.history().size(), 2);

    {
        // A second connection drops the table while the store stays open, so the recent-file write
        // must fail while tb_history is still usable.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("saboteur"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery drop(db);
        QVERIFY(drop.exec(QStringLiteral("DROP TABLE tb_retfile")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("saboteur"));
    QVERIFY(!store.addHistoryAndRecentFile(QLatin1String(CSqliteDBManager::EventSave), QStringLiteral("/returns/b.d25"),
                                           QStringLiteral("/returns/b.d25")));
    QVERIFY(!store.lastError().isEmpty());
    // Still the two rows from before the drop; a third would mean that the save event was kept
    // without its recent file.
    QCOMPARE(store.history().size(), 2);
    // The store goes on working after the rollback.
    QVERIFY(store.addHistory(QLatin1String(CSqliteDBManager::EventPrint), QStringLiteral("/returns/c.d25")));
    QCOMPARE(store.history().size(), 3);
}

// A statement run again takes its new values, and goes to the database open at the time: after
// the store is opened on another file, rows go to that file alone.
void TestSqliteStore::statementsFollowTheOpenStore()
{
    QTemporaryDir dir;
    CSqliteDBManager store;
    QCOMPARE(store.open(dir.filePath(QStringLiteral("first.db"))), 0);
    // The same call runs twice with different values. A value left over from the first run would
    // show as a missing b in the list below.
    for (char const *file : {"/returns/a.d25", "/returns/b.d25"})
        QVERIFY(store.addHistoryAndRecentFile(QLatin1String(CSqliteDBManager::EventOpen), QLatin1String(file),
                                              QLatin1String(file)));
    QCOMPARE(store.recentFiles(), (QStringList{"/returns/b.d25", "/returns/a.d25"}));

    // open() is called on a store that is already open, with no closing step between, so it has to
    // let go of the first file itself.
    QCOMPARE(store.open(dir.filePath(QStringLiteral("second.db"))), 0);
    QVERIFY(store.addHistoryAndRecentFile(QLatin1String(CSqliteDBManager::EventSave), QStringLiteral("/returns/c.d25"),
                                          QStringLiteral("/returns/c.d25")));
    QCOMPARE(store.recentFiles(), QStringList{"/returns/c.d25"});
    // One row, not three: the two events written to first.db are not seen here.
    QCOMPARE(store.history().size(), 1);

    // Going back shows the other half: c was not written to first.db, and a and b are still there.
    QCOMPARE(store.open(dir.filePath(QStringLiteral("first.db"))), 0);
    QCOMPARE(store.recentFiles(), (QStringList{"/returns/b.d25", "/returns/a.d25"}));
    QList<CSqliteDBManager::HistoryRow> const rows = store.history();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).detail, QStringLiteral("/returns/b.d25"));
    QCOMPARE(rows.at(1).detail, QStringLiteral("/returns/a.d25"));
}

void TestSqliteStore::valuesAreBoundNotSpliced()
{
    QTemporaryDir dir;
    CSqliteDBManager store;
    QCOMPARE(store.open(dir.filePath(QStringLiteral("store.db"))), 0);
    // Spliced into a statement, the quote and bracket would end the value early and the rest would
    // run as SQL. Bound, it is plain text that must come back unchanged.
    QString const nasty = QStringLiteral("x'); DROP TABLE tb_history; --");
    QVERIFY(store.setValue(CSqliteDBManager::Table::Taxpayers, nasty, QStringLiteral("O'Brien")));
    QVERIFY(store.addRecentFile(nasty));
    QVERIFY(store.addHistory(nasty, nasty));

    QCOMPARE(store.value(CSqliteDBManager::Table::Taxpayers, nasty), QStringLiteral("O'Brien"));
    QCOMPARE(store.recentFiles(), QStringList{nasty});
    // Reading this row also shows that tb_history was not dropped.
    QCOMPARE(store.history().size(), 1);
    // The tables are separate: a name in one is not in the others.
    QCOMPARE(store.value(CSqliteDBManager::Table::TaxData, nasty, QStringLiteral("none")), QStringLiteral("none"));
    QVERIFY(store.values(CSqliteDBManager::Table::Config).isEmpty());
    QVERIFY(store.removeValue(CSqliteDBManager::Table::Taxpayers, nasty));
    // Qt treats a null and an empty string as equal here, so this does not tell which of the two
    // value() returns.
    QCOMPARE(store.value(CSqliteDBManager::Table::Taxpayers, nasty), QString());
}

void TestSqliteStore::cannotOpen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder missing") << "missing";
    QTest::newRow("a folder in the file's place") << "folder";
    QTest::newRow("not a database") << "garbage";
}

void TestSqliteStore::cannotOpen()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("store.db"));
    // The file must have content: SQLite takes an empty file for a new database and would open it.
    QByteArray garbage(4096, 'x');
    if (kind == QLatin1String("missing")) {
        path = dir.filePath(QStringLiteral("no/such/folder/store.db"));
    } else if (kind == QLatin1String("folder")) {
        // Makes a folder at the very path where the database file should be.
        QVERIFY(QDir().mkpath(path));
    } else {
        // The file object closes at the end of this branch, so the bytes are on disk before the
        // store opens the path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }

    CSqliteDBManager store;
    // One code stands for all three causes. SQLite reads a file's header only when first needed,
    // so the garbage case cannot be left to the opening call alone to detect.
    QCOMPARE(store.open(path), 103);
    QVERIFY(!store.isOpen());
    QVERIFY(store.lastError().contains(QDir::toNativeSeparators(path)));
    // The system's own reason follows the file name.
    QVERIFY(store.lastError().size() > QDir::toNativeSeparators(path).size() + 30);
    // After a failed open a write must return false, not be reported as done.
    QVERIFY(!store.addHistory(QStringLiteral("open"), QStringLiteral("x")));
    // A file that is not a database may be the user's own, so a failed open must leave each byte
    // as it was.
    if (kind == QLatin1String("garbage")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), garbage);
    }
}

QTEST_GUILESS_MAIN(TestSqliteStore)
#include "tst_sqlitestore.moc"
