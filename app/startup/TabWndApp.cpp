/*
 * Holds what the whole process shares: folders, log, store, settings and secrets. The constructor
 * only wires them together; initInstance then brings them up in order, and a step that fails ends
 * it with a non-zero code and a text for errorMessage. Secrets learned at any time are passed to
 * the log, so that it can mask them.
 */
#include "startup/TabWndApp.h"

#include "plugins/CProvPluginLoader.h"

#include "statements/NaicsLink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

TabWndApp *s_instance = nullptr;

} // namespace

TabWndAppFolders TabWndAppFolders::forThisProcess()
{
    // The application object must exist and have its name by now: applicationDirPath needs the
    // one, and the data folder's path contains the other.
    TabWndAppFolders folders;
    folders.runFolder = QDir::currentPath();
    folders.programFolder = QCoreApplication::applicationDirPath();
    folders.dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    folders.pluginFolder = CProvPluginLoader::defaultFolder(folders.programFolder);
    return folders;
}

TabWndApp::TabWndApp(TabWndAppFolders folders, std::unique_ptr<CSecretStore> keyring, CT2Secrets::AskFn ask,
                     QObject *parent)
    : QObject(parent), m_folders(std::move(folders)), m_secrets(std::move(keyring), std::move(ask))
{
    m_secrets.setLearnListener([this](QString const &value) { m_log.addSecret(value); });
    // The first object made becomes the one theApp() returns; a later one leaves it in place, and
    // the destructor clears the pointer only for its own object.
    if (!s_instance)
        s_instance = this;
}

TabWndApp::~TabWndApp()
{
    if (m_log.isOpen())
        m_log.info(QStringLiteral("Tavrel 2025 ends"));
    if (s_instance == this)
        s_instance = nullptr;
}

TabWndApp *TabWndApp::instance()
{
    return s_instance;
}

TabWndApp *theApp()
{
    return TabWndApp::instance();
}

int TabWndApp::fail(int code, QString const &message)
{
    m_errorMessage = message;
    // The first steps can fail before there is a log; the message is then only in errorMessage().
    if (m_log.isOpen())
        m_log.error(message);
    return code;
}

int TabWndApp::initInstance()
{
    m_errorMessage.clear();

    // Folders.
    for (QString const &folder : {m_folders.runFolder, m_folders.dataFolder}) {
        if (folder.isEmpty() || !QDir().mkpath(folder))
            return fail(99, tr("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(folder)));
    }

    // The program log.
    QString message;
    if (!m_log.open(QDir(m_folders.runFolder).absoluteFilePath(QLatin1String(CProgramLog::FileName)), &message))
        return fail(99, message);
    m_log.installMessageHandler();
    m_log.info(QStringLiteral("Tavrel 2025 starts in %1").arg(QDir::toNativeSeparators(m_folders.runFolder)));

    // The store of the tax year.
    if (int const code = m_store.open(QDir(m_folders.dataFolder).absoluteFilePath(QLatin1String(CSqliteDBManager::FileName))))
        return fail(code, m_store.lastError());

    // gr_path.ini: the run folder's, else the program folder's; none at all leaves the defaults.
    m_configFilePath = CT2AppConfig::locateConfigFile(m_folders.runFolder, m_folders.programFolder);
    if (m_configFilePath.isEmpty()) {
        // The path is set although no file was found, so that saveConfig has a place to write.
        m_configFilePath = QDir(m_folders.runFolder).absoluteFilePath(QLatin1String(CT2AppConfig::FileName));
        m_log.info(QStringLiteral("No %1 found; the defaults apply").arg(QLatin1String(CT2AppConfig::FileName)));
    } else {
        // Having no file is fine, but one that cannot be read stops the start, so the defaults
        // never silently replace settings the user has.
        if (!m_config.readFrom(m_configFilePath, &message))
            return fail(101, message);
        m_log.info(QStringLiteral("Settings read from %1").arg(QDir::toNativeSeparators(m_configFilePath)));
    }
    // Only now does m_config hold its starting values, whether from the file or by default.
    naics_link::setHost(m_config.m_naicsHost.m_str);

    // The settings kept in the store.
    bool settingsRead = false;
    // The flag tells a failed read from a table that is merely empty.
    m_storeSettings = m_store.values(CSqliteDBManager::Table::Config, &settingsRead);
    if (!settingsRead)
        return fail(103, m_store.lastError());

    CProvPluginLoader::processLoader().setFolder(m_folders.pluginFolder);
    m_log.info(QStringLiteral("Provincial plug-ins from %1").arg(QDir::toNativeSeparators(m_folders.pluginFolder)));
    return 0;
}

QString TabWndApp::errorMessage() const
{
    return m_errorMessage;
}

TabWndAppFolders const &TabWndApp::folders() const
{
    return m_folders;
}

CT2AppConfig &TabWndApp::config()
{
    return m_config;
}

CSqliteDBManager &TabWndApp::store()
{
    return m_store;
}

CProgramLog &TabWndApp::log()
{
    return m_log;
}

CT2Secrets &TabWndApp::secrets()
{
    return m_secrets;
}

QString TabWndApp::configFilePath() const
{
    return m_configFilePath;
}

bool TabWndApp::saveConfig(QString *errorMessage)
{
    return m_config.writeTo(m_configFilePath, errorMessage);
}

void TabWndApp::recordReturnEvent(QString const &event, QString const &filePath, QString const &detail)
{
    QString const path = QDir::toNativeSeparators(filePath);
    // The detail may quote a service's reason: no known secret goes into the history either.
    QString const text = m_log.masked(detail.isEmpty() ? path : path + QLatin1Char(' ') + detail);
    // Only an open or a save passes a path for the recent files; other events pass an empty one.
    bool const recent =
        event == QLatin1String(CSqliteDBManager::EventOpen) || event == QLatin1String(CSqliteDBManager::EventSave);
    // A row that cannot be written only leaves a warning in the log; the caller is not told.
    if (!m_store.addHistoryAndRecentFile(event, text, recent ? QFileInfo(filePath).absoluteFilePath() : QString()))
        m_log.warning(QStringLiteral("History row not written: %1").arg(m_store.lastError()));
    m_log.info(event + QLatin1Char(' ') + text);
}

// The values as initInstance read them; nothing here reads the table again.
QMap<QString, QString> const &TabWndApp::storeSettings() const
{
    return m_storeSettings;
}
