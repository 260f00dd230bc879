#pragma once

#include "config/CT2AppConfig.h"
#include "log/CProgramLog.h"
#include "secrets/CT2Secrets.h"
#include "store/CSqliteDBManager.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

// The folders the program works with.
struct TabWndAppFolders {
    QString runFolder;      // the current folder at start: gr_path.ini, the program log
    QString programFolder;  // the executable's folder: gr_path.ini when the run folder has none
    QString dataFolder;     // the application-data folder: the store
    QString pluginFolder;   // the provincial plug-ins

    // The folders of this process (a QCoreApplication must exist).
    static TabWndAppFolders forThisProcess();
};

// The application object: one per process, reached through theApp(). initInstance brings up,
// in this order, the folders, the program log, the store of the tax year, gr_path.ini and the
// settings kept in the store.
class TabWndApp : public QObject
{
    Q_OBJECT

public:
    // keyring: where secrets are kept (null: none); ask: how a missing secret is asked for.
    TabWndApp(TabWndAppFolders folders, std::unique_ptr<CSecretStore> keyring, CT2Secrets::AskFn ask,
              QObject *parent = nullptr);
    ~TabWndApp() override;

    // 0 when everything is up; otherwise the error code (99 folders or log, 103 store,
    // 101 configuration file) and errorMessage() says what failed.
    int initInstance();
    QString errorMessage() const;

    TabWndAppFolders const &folders() const;
    CT2AppConfig &config();
    CSqliteDBManager &store();
    CProgramLog &log();
    CT2Secrets &secrets();

    // gr_path.ini as read at start-up, or the run folder's when none was found; the
    // preferences write there.
    QString configFilePath() const;
    bool saveConfig(QString *errorMessage = nullptr);

    // Records what happened to a return file in the store's history and the program log; an
    // opened or saved file (CSqliteDBManager::EventOpen, EventSave) also goes to the front of
    // the recent list. The detail (a confirmation number, a printer) may be empty; every secret the
    // log masks is masked in it.
    void recordReturnEvent(QString const &event, QString const &filePath, QString const &detail = QString());

    // The settings rows of the store as read at start-up.
    QMap<QString, QString> const &storeSettings() const;

    static TabWndApp *instance();

private:
    int fail(int code, QString const &message);

    TabWndAppFolders m_folders;
    CT2AppConfig m_config;
    CSqliteDBManager m_store;
    CProgramLog m_log;
    CT2Secrets m_secrets;
    QString m_configFilePath;
    QMap<QString, QString> m_storeSettings;
    QString m_errorMessage;
};

// The one application object, or null before it exists.
TabWndApp *theApp();
