#pragma once

#include "log/CSecretMask.h"

#include <QFile>
#include <QString>

// The program log: a plain text file in the run folder, one line per event
// ("yyyy-MM-dd HH:mm:ss LEVEL text"). Once installed, Qt's own messages (qInfo, qWarning, ...)
// of every library of the program land in it too.
//
// Texts registered with addSecret never reach the file: they are masked wherever they appear
// in a line. The file is readable by its owner only.
class CProgramLog
{
public:
    static constexpr char const *FileName = "Tavrel2025.log";

    enum Level { Debug, Info, Warning, Error };

    CProgramLog();
    ~CProgramLog();

    CProgramLog(CProgramLog const &) = delete;
    CProgramLog &operator=(CProgramLog const &) = delete;

    // Opens (creates or appends to) the log file; false with a message when it cannot.
    bool open(QString const &path, QString *errorMessage = nullptr);
    void close();
    bool isOpen() const;
    QString path() const;

    void write(Level level, QString const &text);
    void info(QString const &text) { write(Info, text); }
    void warning(QString const &text) { write(Warning, text); }
    void error(QString const &text) { write(Error, text); }

    void addSecret(QString const &secret);
    // The secrets added so far, for the other texts the program writes.
    CSecretMask const &secretMask() const;
    // The text as the log would write it: every secret masked.
    QString masked(QString const &text) const;

    // Routes Qt's messages to this log until it is destroyed or another log is installed.
    void installMessageHandler();

    // The installed log, or null.
    static CProgramLog *current();

private:
    QFile m_file;
    QString m_path;
    CSecretMask m_mask;
};
