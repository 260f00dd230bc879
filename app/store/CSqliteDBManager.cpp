/*
 * Keeps the settings, the recent-file list and the event history in one SQLite file, over a Qt
 * connection named for this object. Opening prepares the file, adds the connection and runs the
 * schema; until that has succeeded, reads give their default or an empty result and writes return
 * false. Writes pass through one routine that caches prepared statements by their text, while
 * reads build a query of their own each time. Failures leave their text in the shared last error.
 * Closing drops the cached statements before the connection they belong to.
 */
#include "store/CSqliteDBManager.h"

#include "log/OwnerOnlyFiles.h"

#include <QDateTime>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace {

// SQL cannot bind a table name as a parameter, so statements are built from these fixed names and
// never from caller text.
char const *tableName(CSqliteDBManager::Table table)
{
    switch (table) {
    case CSqliteDBManager::Table::Config:
        return "tb_config";
    case CSqliteDBManager::Table::TaxData:
        return "tb_taxdata";
    case CSqliteDBManager::Table::Taxpayers:
        return "tb_taxpayers";
    }
    // Reached only by a value outside the enumeration; it gives the function a result on that path
    // too.
    return "tb_config";
}

// Whole seconds are enough here, because the history is ordered by id and not by this stamp.
QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Creation order matters only for readability; each statement is idempotent.
char const *const Schema[] = {
    "CREATE TABLE IF NOT EXISTS tb_config(name TEXT PRIMARY KEY, value TEXT)",
    "CREATE TABLE IF NOT EXISTS tb_taxdata(name TEXT PRIMARY KEY, value TEXT)",
    "CREATE TABLE IF NOT EXISTS tb_taxpayers(name TEXT PRIMARY KEY, value TEXT)",
    "CREATE TABLE IF NOT EXISTS tb_retfile(path TEXT PRIMARY KEY, opened_at TEXT)",
    "CREATE TABLE IF NOT EXISTS tb_history(id INTEGER PRIMARY KEY, at TEXT, event TEXT, detail TEXT)",
};

} // namespace

CSqliteDBManager::CSqliteDBManager()
{
    // Qt keeps connections in a process-wide registry by name, so two objects sharing a name would
    // replace each other's connection. The atomic count gives "tavrel-store-1", "tavrel-store-2"
    // and so on, also when objects are made on different threads.
    static std::atomic<int> counter{0};
    m_connectionName = QStringLiteral("tavrel-store-%1").arg(++counter);
}

CSqliteDBManager::~CSqliteDBManager()
{
    close();
}

int CSqliteDBManager::open(QString const &path)
{
    // An object can be opened again with another path: the old connection goes first, since the
    // new one takes the same name.
    close();
    // Must be empty here, because the steps below use an empty error text as their sign of
    // success.
    m_lastError.clear();
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        m_lastError = QObject::tr("The SQLite driver of Qt is not installed.");
        return 103;
    }
    // The store holds the history of every return: its file is the owner's only from the start
    // (SQLite gives its journal the same permissions). Where the file cannot be had, SQLite's own
    // attempt below fails too and says why.
    OwnerOnlyFiles::prepare(path);
    {
        // The inner block ends the life of this handle before close() can run below; Qt warns and
        // breaks the connection if it is removed while a handle still exists.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(path);
        if (!db.open()) {
            m_lastError = db.lastError().text();
        }
    }
    if (m_lastError.isEmpty()) {
        m_path = path;
        // The schema statements also prove that the file is a database we can write.
        for (char const *statement : Schema) {
            if (!exec(QLatin1String(statement)))
                break;
        }
    }
    if (!m_lastError.isEmpty()) {
        // A file that opened but failed the schema is closed again, so after a failure isOpen() is
        // false and path() is empty.
        QString const message = m_lastError;
        close();
        m_lastError = QObject::tr("The store %1 cannot be opened: %2")
                          .arg(QDir::toNativeSeparators(path), message);
        return 103;
    }
    return 0;
}

void CSqliteDBManager::close()
{
    // The cached queries hold on to the connection and have to be destroyed before removeDatabase.
    m_statements.clear();
    if (QSqlDatabase::contains(m_connectionName)) {
        {
            // The false argument keeps Qt from opening the connection merely because it was looked
            // up.
            QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connectionName);
    }
    m_path.clear();
}

bool CSqliteDBManager::isOpen() const
{
    return QSqlDatabase::contains(m_connectionName)
           && QSqlDatabase::database(m_connectionName, false).isOpen();
}

QString CSqliteDBManager::path() const
{
    return m_path;
}

// Holds the latest failure. A later success does not clear it, only open() does, so read it right
// after a call that failed.
QString CSqliteDBManager::lastError() const
{
    return m_lastError;
}

// Looks the statement up by its text, prepares it if it is new, binds the values by position and
// runs it. It suits statements without result rows, since the query is finished before returning.
bool CSqliteDBManager::exec(QString const &sql, QVariantList const &values) const
{
    if (!isOpen()) {
        m_lastError = QObject::tr("The store is not open.");
        return false;
    }
    // A statement is prepared once while the store is open and run again with new values.
    auto statement = m_statements.find(sql);
    if (statement == m_statements.end()) {
        QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
        // A statement that fails to prepare is not cached, so the next call tries it afresh.
        if (!query.prepare(sql)) {
            m_lastError = query.lastError().text();
            return false;
        }
        statement = m_statements.insert(sql, query);
    }
    // A reference to the cached query: the values bound now replace those of the previous run. The
    // same SQL text must therefore come with the same number of values each time.
    QSqlQuery &query = statement.value();
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (!query.exec()) {
        // Read the error before the erase, which destroys the query this reference points to.
        m_lastError = query.lastError().text();
        // Prepared anew next time, against the tables as they are then.
        m_statements.erase(statement);
        return false;
    }
    // Done with its rows, so that it holds nothing of the database between two runs.
    query.finish();
    return true;
}

// The name is the primary key, so writing it twice leaves one row with the second value.
bool CSqliteDBManager::setValue(Table table, QString const &name, QString const &value)
{
    return exec(QStringLiteral("INSERT OR REPLACE INTO %1(name, value) VALUES(?, ?)")
                    .arg(QLatin1String(tableName(table))),
                {name, value});
}

// A closed store, a failed query and a missing name all give the default; only the failed query
// records an error.
QString CSqliteDBManager::value(Table table, QString const &name, QString const &defaultValue) const
{
    if (!isOpen())
        return defaultValue;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.prepare(QStringLiteral("SELECT value FROM %1 WHERE name = ?").arg(QLatin1String(tableName(table))));
    query.addBindValue(name);
    if (!query.exec()) {
        m_lastError = query.lastError().text();
        return defaultValue;
    }
    return query.next() ? query.value(0).toString() : defaultValue;
}

bool CSqliteDBManager::removeValue(Table table, QString const &name)
{
    return exec(QStringLiteral("DELETE FROM %1 WHERE name = ?").arg(QLatin1String(tableName(table))), {name});
}

QMap<QString, QString> CSqliteDBManager::values(Table table, bool *ok) const
{
    // *ok starts as false and turns true after the last row, so an empty map with *ok true means
    // an empty table and not a failed read.
    QMap<QString, QString> result;
    if (ok)
        *ok = false;
    if (!isOpen()) {
        m_lastError = QObject::tr("The store is not open.");
        return result;
    }
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    if (!query.exec(QStringLiteral("SELECT name, value FROM %1").arg(QLatin1String(tableName(table))))) {
        m_lastError = query.lastError().text();
        return result;
    }
    while (query.next())
        result.insert(query.value(0).toString(), query.value(1).toString());
    if (ok)
        *ok = true;
    return result;
}

// The path is the primary key: a file opened again replaces its old row, takes the new stamp and
// moves to the front instead of appearing twice.
bool CSqliteDBManager::addRecentFile(QString const &path)
{
    // Millisecond stamps keep two saves within one second in their order.
    QString const at = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    return exec(QStringLiteral("INSERT OR REPLACE INTO tb_retfile(path, opened_at) VALUES(?, ?)"), {path, at});
}

bool CSqliteDBManager::addHistoryAndRecentFile(QString const &event, QString const &detail, QString const &recentPath)
{
    if (!isOpen()) {
        m_lastError = QObject::tr("The store is not open.");
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.transaction()) {
        m_lastError = db.lastError().text();
        return false;
    }
    // The history row comes first; if it fails, the recent-file row is not tried. An empty
    // recentPath counts as written, which leaves the history row alone in the transaction.
    bool const written = addHistory(event, detail) && (recentPath.isEmpty() || addRecentFile(recentPath));
    if (written && db.commit())
        return true;
    // Only a failed commit takes its text from the connection; a failed write has already left its
    // own text through exec.
    if (written)
        m_lastError = db.lastError().text();
    db.rollback();
    return false;
}

bool CSqliteDBManager::removeRecentFile(QString const &path)
{
    return exec(QStringLiteral("DELETE FROM tb_retfile WHERE path = ?"), {path});
}

QStringList CSqliteDBManager::recentFiles(int maxCount) const
{
    QStringList result;
    // SQLite reads a negative LIMIT as no limit at all, so zero and negative counts are stopped
    // here.
    if (!isOpen() || maxCount <= 0)
        return result;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    // The stamps are fixed-width text with the year first, so sorting them as text sorts them by
    // time. Equal stamps fall back to rowid, the later insert first.
    query.prepare(QStringLiteral("SELECT path FROM tb_retfile ORDER BY opened_at DESC, rowid DESC LIMIT ?"));
    query.addBindValue(maxCount);
    if (!query.exec()) {
        m_lastError = query.lastError().text();
        return result;
    }
    while (query.next())
        result << query.value(0).toString();
    return result;
}

bool CSqliteDBManager::addHistory(QString const &event, QString const &detail)
{
    // The id is left out and SQLite assigns it, which gives the rows their order.
    return exec(QStringLiteral("INSERT INTO tb_history(at, event, detail) VALUES(?, ?, ?)"), {now(), event, detail});
}

QList<CSqliteDBManager::HistoryRow> CSqliteDBManager::history(int maxCount) const
{
    QList<HistoryRow> rows;
    if (!isOpen() || maxCount <= 0)
        return rows;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    // Ordering by id keeps the order of writing even when rows share a second or the clock was set
    // back.
    query.prepare(QStringLiteral("SELECT id, at, event, detail FROM tb_history ORDER BY id DESC LIMIT ?"));
    query.addBindValue(maxCount);
    if (!query.exec()) {
        m_lastError = query.lastError().text();
        return rows;
    }
    while (query.next()) {
        HistoryRow row;
        row.id = query.value(0).toLongLong();
        row.at = query.value(1).toString();
        row.event = query.value(2).toString();
        row.detail = query.value(3).toString();
        rows << row;
    }
    return rows;
}
