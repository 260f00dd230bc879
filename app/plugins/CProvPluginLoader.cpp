/*
 * Finds the provincial plug-in libraries in one folder and keeps a list of those that load, from
 * which tax managers are later bound. setFolder has to come before the first plugins() or
 * loadAll() call, because that call settles the folder for good. m_libraries owns the QLibrary
 * objects and the entries of m_plugins only point to them, so the list must not outlive the
 * loader.
 */
#include "plugins/CProvPluginLoader.h"

#include "CodeTables.h"
#include "StringHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QtDebug>

#include <algorithm>

#ifndef TAVREL_PLUGIN_SUFFIX
#error "TAVREL_PLUGIN_SUFFIX must give the file suffix of a plug-in module"
#endif

CProvPluginLoader &CProvPluginLoader::processLoader()
{
    // Starts with an empty folder, so a load before setFolder finds nothing and is not repeated.
    static CProvPluginLoader loader;
    return loader;
}

QString CProvPluginLoader::defaultFolder(QString const &programFolder)
{
    QDir const program(programFolder);
    QString const buildTree = program.absoluteFilePath(QStringLiteral("plugins"));
    if (QFileInfo(buildTree).isDir())
        return buildTree;
    return QDir::cleanPath(program.absoluteFilePath(QStringLiteral("../lib/tavrel")));
}

QString CProvPluginLoader::libraryFileName(char const *baseName)
{
    // The shared helper names the library the Windows way; the platform's own suffix replaces
    // it here, the one place where a plug-in's file name is made.
    QString name = QString::fromLatin1(baseName);
    getOSLibFilename(QString(), name);
    QLatin1String const windowsSuffix(".dll");
    QLatin1String const platformSuffix(TAVREL_PLUGIN_SUFFIX);
    // With the suffix ".so", "prov_yt.dll" loses its last four characters and becomes
    // "prov_yt.so"; a name without ".dll" at its end is returned as it is.
    if (platformSuffix != windowsSuffix && name.endsWith(windowsSuffix, Qt::CaseInsensitive)) {
        name.chop(windowsSuffix.size());
        name += platformSuffix;
    }
    return name;
}

CProvPluginLoader::CProvPluginLoader(QString folder) : m_folder(std::move(folder))
{
}

// The QLibrary objects go; the libraries stay mapped (QLibrary unloads only when asked to).
CProvPluginLoader::~CProvPluginLoader() = default;

bool CProvPluginLoader::setFolder(QString const &folder)
{
    // Once loaded, true only means that the same folder was asked for; cleaning both paths makes
    // "/a/b/" equal to "/a/b".
    if (m_loaded)
        return QDir::cleanPath(folder) == QDir::cleanPath(m_folder);
    m_folder = folder;
    return true;
}

QString CProvPluginLoader::folder() const
{
    return m_folder;
}

bool CProvPluginLoader::isLoaded() const
{
    return m_loaded;
}

void CProvPluginLoader::loadAll()
{
    if (m_loaded)
        return;
    // Set before any work, so an empty folder or a failed library is not tried again.
    m_loaded = true;
    // An empty path would make QDir stand for the current directory, and plug-ins would be looked
    // for there.
    if (m_folder.isEmpty())
        return;
    QDir const folder(m_folder);
    for (int province = LAST_PROVINCE; province >= FIRST_PROVINCE; --province) {
        char const *base = Global_Provs_Info[province].pluginBase;
        if (!base || !*base)
            continue;
        QString const path = folder.absoluteFilePath(libraryFileName(base));
        if (!QFileInfo(path).isFile())
            continue;
        auto library = std::make_unique<QLibrary>(path);
        if (!library->load()) {
            qInfo().noquote() << "Provincial plug-in skipped:" << library->errorString();
            continue;
        }
        // The raw pointer is taken before the move below empties library; the QLibrary itself
        // stays put when m_libraries grows.
        m_plugins.push_back({province, path, library.get()});
        m_libraries.push_back(std::move(library));
    }
    // Managers are called in ascending jurisdiction order.
    std::sort(m_plugins.begin(), m_plugins.end(),
              [](Plugin const &a, Plugin const &b) { return a.province < b.province; });
}

std::vector<CProvPluginLoader::Plugin> const &CProvPluginLoader::plugins()
{
    loadAll();
    return m_plugins;
}
