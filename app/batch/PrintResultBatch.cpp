#include "batch/PrintResultBatch.h"

#include "core/IndividualTaxData.h"
#include "plugins/CProvPluginLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

void reportError(QString const &text)
{
    fprintf(stderr, "Tavrel2025: %s\n", text.toLocal8Bit().constData());
}

QString resultLine(QString const &fileName, IndividualTaxData &document, QString const &path, bool &loaded)
{
    CString message;
    const int code = document.LoadReturnFile(path, message);
    loaded = code == 0;
    if (!loaded)
        return QStringLiteral("%1: error %2 %3").arg(fileName).arg(code).arg(message.m_str);
    document.CalculateAll();
    CString result;
    document.GetTaxReturnResult(result);
    return QStringLiteral("%1: %2").arg(fileName, result.m_str);
}

} // namespace

int RunPrintResult(QString const &folder, QString const &listFile, QString const &resultFile,
                   CProvPluginLoader *pluginLoader)
{
    QFile list(listFile);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        reportError(QStringLiteral("cannot read the list file %1: %2").arg(listFile, list.errorString()));
        return 1;
    }
    QStringList names;
    QTextStream listText(&list);
    listText.setCodec("UTF-8");
    while (!listText.atEnd()) {
        const QString name = listText.readLine().trimmed();
        if (!name.isEmpty())
            names << name;
    }

    // The lines are appended to what the result file already holds; the file is replaced as a
    // whole, so an interrupted run leaves the previous content.
    QByteArray content;
    QFile previous(resultFile);
    if (previous.exists()) {
        if (!previous.open(QIODevice::ReadOnly)) {
            reportError(QStringLiteral("cannot read %1: %2").arg(resultFile, previous.errorString()));
            return 1;
        }
        content = previous.readAll();
        previous.close();
        if (!content.isEmpty() && !content.endsWith('\n'))
            content += '\n';
    }

    // Without a loader of its own the batch uses the program's plug-in folder, as the desktop
    // program does: a return is recalculated with its provincial tax.
    if (!pluginLoader) {
        CProvPluginLoader &process = CProvPluginLoader::processLoader();
        if (process.folder().isEmpty())
            process.setFolder(CProvPluginLoader::defaultFolder(QCoreApplication::applicationDirPath()));
        pluginLoader = &process;
    }

    const QDir base(folder);
    bool allLoaded = true;
    for (QString const &name : names) {
        IndividualTaxData document(pluginLoader);
        bool loaded = false;
        content += resultLine(name, document, base.filePath(name), loaded).toUtf8() + '\n';
        allLoaded = allLoaded && loaded;
    }

    // The results name trusts and their balances: the file is its owner's only, as the logs are,
    // whatever the permissions of the file it replaces. The new copy is made private while it is
    // still empty, before anything is written to it.
    QSaveFile out(resultFile);
    if (!out.open(QIODevice::WriteOnly) || !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || out.write(content) != content.size() || !out.commit()) {
        reportError(QStringLiteral("cannot write %1: %2").arg(resultFile, out.errorString()));
        return 1;
    }
    return allLoaded ? 0 : 1;
}
