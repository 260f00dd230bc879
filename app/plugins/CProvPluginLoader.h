#pragma once

#include <QString>

#include <memory>
#include <vector>

class QLibrary;

// Loads the provincial plug-in libraries from one folder, by absolute path, never through the
// library search path. The jurisdictions 13 down to 1 of Global_Provs_Info are walked; every one
// with a plug-in base name whose library is present and loads is kept. A library that is absent
// or fails to load is skipped. Loading happens once; the libraries stay loaded until exit.
class CProvPluginLoader
{
public:
    struct Plugin {
        int province = 0;
        QString path;
        QLibrary *library = nullptr;
    };

    // The loader of this process, used by every return document.
    static CProvPluginLoader &processLoader();

    // The plug-in folder of a program in the given folder: "plugins" beside it in the build
    // tree, "../lib/tavrel" when installed.
    static QString defaultFolder(QString const &programFolder);

    // File name of a plug-in library on this platform ("prov_yt" gives "prov_yt.so" here and
    // "prov_yt.dll" on Windows).
    static QString libraryFileName(char const *baseName);

    explicit CProvPluginLoader(QString folder = QString());
    ~CProvPluginLoader();

    CProvPluginLoader(CProvPluginLoader const &) = delete;
    CProvPluginLoader &operator=(CProvPluginLoader const &) = delete;

    // The folder can change only until the libraries are loaded.
    bool setFolder(QString const &folder);
    QString folder() const;

    // Loads on the first call; later calls change nothing.
    void loadAll();
    bool isLoaded() const;

    // The loaded plug-ins in ascending jurisdiction order (loads first when needed).
    std::vector<Plugin> const &plugins();

private:
    QString m_folder;
    bool m_loaded = false;
    std::vector<std::unique_ptr<QLibrary>> m_libraries;
    std::vector<Plugin> m_plugins;
};
