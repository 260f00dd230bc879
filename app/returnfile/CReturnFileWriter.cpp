#include "returnfile/CReturnFileWriter.h"

#include "core/IndividualTaxData.h"
#include "returnfile/ReturnFileFormat.h"

#include "MyDataStream.h"
#include "TaxDataForm.h"
#include "notes/TaxData_TaxNote.h"
#include "t3ret/TaxData_T3Base.h"

#include <QBuffer>
#include <QDir>
#include <QObject>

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
    if (!m_file.open(QIODevice::WriteOnly)) {
        message = cannotWrite(m_path, m_file.errorString());
        return false;
    }
    document.MoveSummaryFirst();

    // The return is assembled in memory, so that the trailer can carry the digest of all of it.
    QByteArray content;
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

    if (ar.status() != QDataStream::Ok || m_file.write(content) != content.size()
        || m_file.error() != QFileDevice::NoError) {
        message = cannotWrite(m_path, m_file.errorString());
        m_file.cancelWriting();
        return false;
    }
    return true;
}

bool CReturnFileWriter::commit(CString &message)
{
    if (!m_file.commit()) {
        message = cannotWrite(m_path, m_file.errorString());
        return false;
    }
    return true;
}
