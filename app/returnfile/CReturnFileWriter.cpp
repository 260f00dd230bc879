#include "returnfile/CReturnFileWriter.h"

#include "core/IndividualTaxData.h"
#include "returnfile/ReturnFileFormat.h"

#include "MyDataStream.h"
#include "TaxDataForm.h"
#include "notes/TaxData_TaxNote.h"
#include "t3ret/TaxData_T3Base.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QObject>

#include <cerrno>
#include <utility>

namespace {

CString cannotWrite(QString const &path, QString const &reason)
{
    return CString(QObject::tr("The return file %1 cannot be saved: %2")
                       .arg(QDir::toNativeSeparators(path), reason));
}

void writeObjects(MyDataStream &ar, CString const &key, std::vector<CTaxData_Form *> const &objects)
{
    ar << static_cast<qint32>(objects.size());
    for (CTaxData_Form *object : objects) {
        ar << static_cast<qint32>(object->m_formID);
        object->Serialize(ReturnFile::kArchiveVersion, key, ar);
    }
}

} // namespace

CReturnFileWriter::CReturnFileWriter(QString const &path)
    : m_path(path)
    , m_file(path)
{
}

CReturnFileWriter::~CReturnFileWriter() = default;

bool CReturnFileWriter::write(IndividualTaxData &document, CString &message)
{
    // The reader refuses a file without a main form: such a file would never open again.
    if (!document.GetMainForm()) {
        message = cannotWrite(m_path, QObject::tr("the return has no main form"));
        return false;
    }
    // Nor does it take more objects of a list than its limit: such a file would save and then be
    // refused as damaged.
    const std::pair<ReturnFile::List, size_t> lists[] = {
        {ReturnFile::List::Forms, document.Forms().size()},
        {ReturnFile::List::ReceivedSlips, document.Slips().size()},
        {ReturnFile::List::IssuedSlips, document.IssuedSlips().size()},
        {ReturnFile::List::Notes, document.Notes().size()},
    };
    for (auto const &list : lists) {
        QString const over = ReturnFile::overLimitText(list.first, static_cast<qint64>(list.second));
        if (!over.isEmpty()) {
            message = cannotWrite(m_path, over);
            return false;
        }
    }
    const CString key = CTaxData_Form::getFormBodyKey();
    CReservedArea &reserved = document.ReservedArea();
    reserved.setString(1, CString(ReturnFile::kProgramName));
    reserved.setString(2, key);
    // The reader takes the key from the reserved area: a key that does not read back from there
    // would make a file whose forms cannot be read.
    CString storedKey;
    if (reserved.getString(2, storedKey).m_str != key.m_str) {
        message = cannotWrite(m_path, QObject::tr("the key of the form data cannot be stored in the file"));
        return false;
    }
    // Unbuffered: every write reaches the file at once, so that a full disk or a file-size limit
    // is seen, with its reason, here and never passed over when the file is closed.
    const QFileInfo former(m_path);
    const bool newFile = !former.exists();
    // The size the return had when last saved, so that its new content rarely outgrows its room.
    const qint64 formerSize = newFile ? 0 : former.size();
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        message = cannotWrite(m_path, writeErrorText(m_file));
        return false;
    }
    // A new return file is readable by its owner only; an existing one keeps its permissions.
    if (newFile)
        m_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    document.MoveSummaryFirst();

    // The return is assembled in memory, so that the trailer can carry the digest of all of it.
    // Room for the content and its trailer, as much again as the file held before and an eighth
    // more: growing the content as it is written would copy it each time.
    QByteArray content;
    content.reserve(static_cast<int>(qBound<qint64>(64 * 1024, formerSize + formerSize / 8 + 4096, ReturnFile::kMaxFileBytes)));
    QBuffer buffer(&content);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer);
    ar << ReturnFile::kArchiveVersion << ReturnFile::kTaxYear;
    reserved.writeToArchive(ar);
    ar << static_cast<qint32>(document.GetReturnKind());
    writeObjects(ar, key, document.Forms());
    writeObjects(ar, key, document.Slips());
    writeObjects(ar, key, document.IssuedSlips());
    ar << static_cast<qint32>(document.Notes().size());
    for (IndividualTaxData::NoteEntry const &entry : document.Notes()) {
        ar << static_cast<qint32>(entry.id);
        entry.note->Serialize(ReturnFile::kArchiveVersion, key, ar);
    }
    buffer.close();
    content += ReturnFile::trailerFor(content);

    if (ar.status() != QDataStream::Ok) {
        message = cannotWrite(m_path, QObject::tr("the return could not be assembled"));
        m_file.cancelWriting();
        return false;
    }
    // A write may take only part of the bytes (the disk fills up, the size limit is reached); the
    // next write of the rest then fails with the system's reason.
    qint64 written = 0;
    while (written < content.size()) {
        const qint64 step = m_file.write(content.constData() + written, content.size() - written);
        if (step <= 0) {
            message = cannotWrite(m_path, writeErrorText(m_file));
            m_file.cancelWriting();
            return false;
        }
        written += step;
    }
    return true;
}

bool CReturnFileWriter::commit(CString &message)
{
    if (!m_file.commit()) {
        message = cannotWrite(m_path, writeErrorText(m_file));
        return false;
    }
    removeLeftoverCopies();
    return true;
}

QString CReturnFileWriter::writeErrorText(QFileDevice const &file)
{
    const QString system = file.errorString();
    auto is = [&system](int code) { return system == qt_error_string(code); };
    QString reason;
    if (file.error() == QFileDevice::ResourceError || is(ENOSPC))
        reason = QObject::tr("the disk is full");
    else if (is(EDQUOT))
        reason = QObject::tr("the disk space allowed to this user is used up");
    else if (is(EFBIG))
        reason = QObject::tr("the file would be larger than the system allows for one file");
    if (reason.isEmpty())
        return system.isEmpty() || file.error() == QFileDevice::NoError ? QObject::tr("the file could not be written")
                                                                        : system;
    return system.isEmpty() ? reason : reason + QStringLiteral(" (") + system + QLatin1Char(')');
}

bool CReturnFileWriter::isLeftoverCopyName(QString const &fileName, QString const &returnFileName)
{
    if (fileName.size() != returnFileName.size() + 7 || !fileName.startsWith(returnFileName)
        || fileName.at(returnFileName.size()) != QLatin1Char('.'))
        return false;
    const QString suffix = fileName.mid(returnFileName.size() + 1);
    int upper = 0;
    for (const QChar c : suffix) {
        if (c.unicode() > 0x7f || !c.isLetter())
            return false;
        upper += c.isUpper() ? 1 : 0;
    }
    // The copies have six random letters of both cases; a word a person gives a copy of a return
    // ("backup", "FINAL", "Signed") is all one case or capitalised, and is never taken for one.
    const bool capitalised = upper == 1 && suffix.at(0).isUpper();
    return upper > 0 && upper < suffix.size() && !capitalised;
}

void CReturnFileWriter::removeLeftoverCopies() const
{
    const QFileInfo target(m_path);
    const QString name = target.fileName();
    const QDir folder = target.absoluteDir();
    // The folder's files are told by their names alone: a name filter would be made into a pattern
    // on every save, and would read a "[", "*" or "?" in the return's own name as part of one.
    QStringList candidates;
    QDirIterator files(folder.absolutePath(), QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (files.hasNext()) {
        files.next();
        const QString candidate = files.fileName();
        if (isLeftoverCopyName(candidate, name))
            candidates << candidate;
    }
    for (const QString &candidate : candidates) {
        const QString copy = folder.filePath(candidate);
        if (isUnfinishedSave(copy))
            QFile::remove(copy);
    }
}

bool CReturnFileWriter::isUnfinishedSave(QString const &path)
{
    // Only a regular file is looked into; none larger than any return the program writes is one
    // of its saves.
    QFile copy;
    QString reason;
    if (!ReturnFile::openRegularFile(copy, path, reason) || copy.size() > ReturnFile::kMaxFileBytes)
        return false;
    // It begins like a return file of this program's year...
    MyDataStream ar(&copy);
    qint32 version = 0;
    qint32 year = 0;
    ar >> version >> year;
    if (ar.status() != QDataStream::Ok || version < ReturnFile::kFirstArchiveVersion
        || version > ReturnFile::kArchiveVersion || year != ReturnFile::kTaxYear)
        return false;
    // ... and does not end with the trailer every save writes last. A file that could not be read
    // to its end is kept.
    const ReturnFile::Trailer trailer = ReturnFile::checkTrailer(copy);
    return copy.error() == QFileDevice::NoError && trailer != ReturnFile::Trailer::Intact;
}
