#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

// The local store of one tax year: a SQLite database ("tavrel2025.db" in the application-data
// folder) with the settings kept outside gr_path.ini, the list of recently opened return files
// and the event history. Every statement takes its values through bound parameters.
class CSqliteDBManager
{
public:
    static constexpr char const *FileName = "tavrel2025.db";

    // Event names of the history rows.
    static constexpr char const *EventOpen = "open";
    static constexpr char const *EventSave = "save";
    static constexpr char const *EventFiling = "filing";
    static constexpr char const *EventPrint = "print";
    static constexpr char const *EventSlips = "slips";

    // The name/value tables.
    enum class Table { Config, TaxData, Taxpayers };

    struct HistoryRow {
        qint64 id = 0;
        QString at;     // local time "yyyy-MM-dd HH:mm:ss"
        QString event;
        QString detail;
    };

    CSqliteDBManager();
    ~CSqliteDBManager();

    CSqliteDBManager(CSqliteDBManager const &) = delete;
    CSqliteDBManager &operator=(CSqliteDBManager const &) = delete;

    // Opens the database, creating the file and its tables on first use. 0 on success, 103
    // when it cannot be opened (lastError() then holds the system's message).
    int open(QString const &path);
    void close();
    bool isOpen() const;
    QString path() const;
    QString lastError() const;

    // Name/value rows; a missing name gives the default.
    bool setValue(Table table, QString const &name, QString const &value);
    QString value(Table table, QString const &name, QString const &defaultValue = QString()) const;
    bool removeValue(Table table, QString const &name);
    // All rows of a table; *ok (when given) tells whether they could be read.
    QMap<QString, QString> values(Table table, bool *ok = nullptr) const;

    bool setConfig(QString const &name, QString const &value) { return setValue(Table::Config, name, value); }
    QString config(QString const &name, QString const &defaultValue = QString()) const
    {
        return value(Table::Config, name, defaultValue);
    }

    // Recent return files, the most recently opened or saved first.
    bool addRecentFile(QString const &path);
    bool removeRecentFile(QString const &path);
    QStringList recentFiles(int maxCount = 10) const;

    // The event history: one row per open, save, filing or print.
    bool addHistory(QString const &event, QString const &detail);
    // The history row of an event and, for a file opened or saved (recentPath not empty), the
    // file's recent-file row, in one transaction: both rows or neither, with one flush to disk.
    bool addHistoryAndRecentFile(QString const &event, QString const &detail, QString const &recentPath);
    QList<HistoryRow> history(int maxCount = 100) const;

private:
    bool exec(QString const &sql, QVariantList const &values = {}) const;

    QString m_connectionName;
    QString m_path;
    mutable QString m_lastError;
    // The statements run through exec, by their text, prepared on their first run while open.
    mutable QHash<QString, QSqlQuery> m_statements;
};
