/*
 * Writes masked, time-stamped lines to a file and, once installed, takes in Qt's messages as well.
 * Direct calls and routed messages both end in write(). The installed log and the handler it
 * displaced are kept for the whole process, outside the objects. A secret has to be added before a
 * text holding it is written, because lines already in the file are not masked again.
 */
#include "log/CProgramLog.h"

#include "log/OwnerOnlyFiles.h"

#include <QDateTime>
#include <QDir>


namespace {

// Not owned: the installed log clears this pointer in its own destructor.
CProgramLog *s_installed = nullptr;
QtMessageHandler s_previousHandler = nullptr;

void routeToLog(QtMsgType type, QMessageLogContext const &context, QString const &message)
{
    CProgramLog *log = s_installed;
    // While the installed log is closed, messages go to the earlier handler instead of being lost.
    if (!log || !log->isOpen()) {
        if (s_previousHandler)
            s_previousHandler(type, context, message);
        return;
    }
    switch (type) {
    case QtDebugMsg:
        log->write(CProgramLog::Debug, message);
        break;
    case QtInfoMsg:
        log->write(CProgramLog::Info, message);
        break;
    case QtWarningMsg:
        log->write(CProgramLog::Warning, message);
        break;
    case QtCriticalMsg:
    case QtFatalMsg:
        // A fatal message is written and flushed here before the earlier handler gets it below.
        log->write(CProgramLog::Error, message);
        break;
    }
    // Fatal messages still end the program the way Qt does.
    if (type == QtFatalMsg && s_previousHandler)
        s_previousHandler(type, context, message);
}

char const *levelName(CProgramLog::Level level)
{
    switch (level) {
    case CProgramLog::Debug:
        return "DEBUG";
    case CProgramLog::Info:
        return "INFO";
    case CProgramLog::Warning:
        return "WARNING";
    case CProgramLog::Error:
        return "ERROR";
    }
    return "INFO";
}

} // namespace

CProgramLog::CProgramLog() = default;

CProgramLog::~CProgramLog()
{
    // A log that another one has replaced must leave the handler alone, as it now serves the other
    // log.
    if (s_installed == this) {
        qInstallMessageHandler(s_previousHandler);
        s_installed = nullptr;
        s_previousHandler = nullptr;
    }
    close();
}

bool CProgramLog::open(QString const &path, QString *errorMessage)
{
    // A second open() switches files. The path is kept even when opening fails, so path() then
    // names the file that was tried.
    close();
    m_path = path;
    if (!OwnerOnlyFiles::openForAppend(m_file, path)) {
        if (errorMessage) {
            *errorMessage = QObject::tr("The program log %1 cannot be written: %2")
                                .arg(QDir::toNativeSeparators(path), m_file.errorString());
        }
        return false;
    }
    return true;
}

void CProgramLog::close()
{
    if (m_file.isOpen())
        m_file.close();
}

bool CProgramLog::isOpen() const
{
    return m_file.isOpen();
}

QString CProgramLog::path() const
{
    return m_path;
}

void CProgramLog::write(Level level, QString const &text)
{
    if (!m_file.isOpen())
        return;
    // Masked before the lines are joined, since a secret containing a line break would no longer
    // match afterwards.
    QString line = masked(text);
    // One line per event: a text that spans lines is joined.
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    QByteArray const bytes = (QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                              + QLatin1Char(' ') + QLatin1String(levelName(level)) + QLatin1Char(' ')
                              + line + QLatin1Char('\n'))
                                 .toUtf8();
    m_file.write(bytes);
    // Flushed line by line, so that what was logged before a crash is in the file.
    m_file.flush();
}

void CProgramLog::addSecret(QString const &secret)
{
    m_mask.add(secret);
}

CSecretMask const &CProgramLog::secretMask() const
{
    return m_mask;
}

QString CProgramLog::masked(QString const &text) const
{
    return m_mask.masked(text);
}

void CProgramLog::installMessageHandler()
{
    if (s_installed == this)
        return;
    // When another log is installed, the handler returned is routeToLog itself; keeping it as the
    // earlier one would make the fallback call itself without end.
    QtMessageHandler const previous = qInstallMessageHandler(routeToLog);
    if (!s_installed)
        s_previousHandler = previous;
    s_installed = this;
}

CProgramLog *CProgramLog::current()
{
    return s_installed;
}
