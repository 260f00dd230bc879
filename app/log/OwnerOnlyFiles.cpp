#include "log/OwnerOnlyFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// A descriptor of the file, created with mode 0600 when missing and set to 0600 in any case (a
// file system without permissions keeps its own); -1 when the file cannot be opened.
int openPrivate(QString const &path, int flags)
{
    int const fd = ::open(QFile::encodeName(path).constData(), flags | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0)
        ::fchmod(fd, S_IRUSR | S_IWUSR);
    return fd;
}
#endif

} // namespace

namespace OwnerOnlyFiles {

bool openForAppend(QFile &file, QString const &path)
{
    QIODevice::OpenMode const mode = QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text;
    file.setFileName(path);
#ifdef Q_OS_UNIX
    int const fd = openPrivate(path, O_WRONLY | O_APPEND);
    if (fd >= 0)
        return file.open(fd, mode, QFileDevice::AutoCloseHandle);
#endif
    // Not to be had: QFile's own attempt fails the same way and says why in its words.
    return file.open(mode);
}

bool prepare(QString const &path)
{
#ifdef Q_OS_UNIX
    int const fd = openPrivate(path, O_RDWR);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
#else
    QFile file(path);
    return file.open(QIODevice::ReadWrite);
#endif
}

bool makeFolders(QString const &path)
{
    // The missing folders, from the one nearest the root down to path.
    QStringList missing;
    for (QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath()); !QFileInfo::exists(folder);
         folder = QFileInfo(folder).path()) {
        missing.prepend(folder);
        if (QFileInfo(folder).path() == folder)
            break;
    }
    for (QString const &folder : missing) {
#ifdef Q_OS_UNIX
        if (::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) != 0 && errno != EEXIST)
            return false;
#else
        if (!QDir().mkdir(folder) && !QFileInfo(folder).isDir())
            return false;
#endif
    }
    return QFileInfo(path).isDir();
}

} // namespace OwnerOnlyFiles
