#include "returnfile/ReturnFileFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ReturnFile {

namespace {

#ifdef Q_OS_UNIX
QString notRegularText(mode_t mode)
{
    if (S_ISDIR(mode))
        return QObject::tr("it is a folder, not a regular file");
    if (S_ISFIFO(mode))
        return QObject::tr("it is a pipe, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QObject::tr("it is a device, not a regular file");
    return QObject::tr("it is not a regular file");
}
#endif

} // namespace

bool openRegularFile(QFile &file, QString const &path, QString &reason)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    // Told by its kind before it is opened: opening a pipe waits for a writer, and opening a
    // device may do what the device does.
    if (::stat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        reason = notRegularText(info.st_mode);
        return false;
    }
    // The name may have come to mean something else since: it is opened without waiting, and
    // what was opened is told by its kind again.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = qt_error_string(errno);
        return false;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason = notRegularText(info.st_mode);
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        reason = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
#else
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        reason = info.isDir() ? QObject::tr("it is a folder, not a regular file")
                              : QObject::tr("it is not a regular file");
        return false;
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return false;
    }
    return true;
#endif
}

} // namespace ReturnFile
