#include "returnfile/CReturnFileReader.h"

#include "core/FormFactories.h"
#include "core/IndividualTaxData.h"
#include "plugins/T2AllProvTaxMgr.h"
#include "returnfile/ReturnFileFormat.h"

#include "MyDataStream.h"
#include "StringHelpers.h"
#include "TaxDataForm.h"
#include "notes/TaxData_TaxNote.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QObject>

#include <memory>

namespace {

// The fewest bytes an object takes in the file: its id and its archive marker.
constexpr qint64 kSmallestObject = 8;

QString displayName(CTaxData_Form &object)
{
    CString name;
    object.GetDisplayName(name);
    return name.m_str;
}

} // namespace

CReturnFileReader::CReturnFileReader(QString const &path, int taxYear)
    : m_path(path)
    , m_taxYear(taxYear)
{
}

int CReturnFileReader::refuse(CString &message, QString const &text, int code)
{
    message = CString(text);
    return code;
}

int CReturnFileReader::damaged(CString &message)
{
    return refuse(message, QObject::tr("The return file %1 is damaged or incomplete and cannot be opened.")
                               .arg(QDir::toNativeSeparators(m_path)));
}

int CReturnFileReader::read(IndividualTaxData &document, CString &message)
{
    const QString shownPath = QDir::toNativeSeparators(m_path);
    // The file is read whole, at once, and parsed in memory: the many small reads of the parse
    // then cost no calls to the system. Only a regular file is read (a pipe would keep the read
    // waiting, a device would be read up to the limit); a file larger than any return the program
    // writes is refused by its size before it is read.
    QByteArray content;
    {
        QFile source;
        QString reason;
        bool within = true;
        bool readable = ReturnFile::openRegularFile(source, m_path, reason);
        if (readable) {
            within = readAllWithin(source, ReturnFile::kMaxFileBytes, content);
            readable = source.error() == QFileDevice::NoError;
            if (!readable)
                reason = source.errorString();
        }
        if (!readable)
            return refuse(message, QObject::tr("The return file %1 cannot be opened: %2").arg(shownPath, reason),
                          ReturnFile::kCannotOpen);
        if (!within) {
            auto const shown = [](qint64 bytes) {
                return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
            };
            const qint64 size = source.isSequential() ? 0 : source.size();
            return refuse(message, QObject::tr("The file %1 (%2) is larger than any return file this program writes "
                                               "(at most %3) and is not opened.")
                                       .arg(shownPath,
                                            size > ReturnFile::kMaxFileBytes
                                                ? shown(size)
                                                : QObject::tr("more than %1").arg(shown(ReturnFile::kMaxFileBytes)),
                                            shown(ReturnFile::kMaxFileBytes)));
        }
    }
    QBuffer file(&content);
    file.open(QIODevice::ReadOnly);

    // The header: a file that does not even begin like a return file is none; one whose header
    // holds something no version of the program writes is damaged.
    qint32 version = 0;
    qint32 taxYear = 0;
    {
        MyDataStream header(&file);
        header >> version;
        const bool hasVersion = header.status() == QDataStream::Ok;
        header >> taxYear;
        const bool hasYear = header.status() == QDataStream::Ok;
        const bool versionPlausible =
            hasVersion && version >= ReturnFile::kFirstArchiveVersion && version <= ReturnFile::kLastPlausibleArchiveVersion;
        const bool yearPlausible = hasYear && taxYear >= ReturnFile::kFirstPlausibleTaxYear
            && taxYear <= ReturnFile::kLastPlausibleTaxYear;
        if (!versionPlausible && !yearPlausible)
            return refuse(message, QObject::tr("The file %1 is not a Tavrel %2 return file.").arg(shownPath).arg(m_taxYear));
        if (!versionPlausible || !yearPlausible)
            return damaged(message);
    }
    // A file that ends with a trailer must match its digest; the body of the file ends where the
    // trailer begins.
    qint64 contentEnd = file.size();
    switch (ReturnFile::checkTrailer(content)) {
    case ReturnFile::Trailer::Damaged:
        return damaged(message);
    case ReturnFile::Trailer::Intact:
        contentEnd -= ReturnFile::kTrailerSize;
        break;
    case ReturnFile::Trailer::Absent:
        break;
    }
    if (version > ReturnFile::kArchiveVersion)
        return refuse(message, QObject::tr("The return file %1 was saved by a newer version of the program "
                                           "and cannot be opened.")
                                   .arg(shownPath));
    if (taxYear != m_taxYear)
        return refuse(message, QObject::tr("The return file %1 holds a return of the tax year %2, not %3.")
                                   .arg(shownPath)
                                   .arg(taxYear)
                                   .arg(m_taxYear));
    if (!file.seek(2 * sizeof(qint32)))
        return damaged(message);
    MyDataStream ar(&file);
    m_version = static_cast<unsigned int>(version);

    CReservedArea &reserved = document.ReservedArea();
    reserved.readFromArchive(ar);
    reserved.getString(2, m_key);
    qint32 kind = 0;
    ar >> kind;
    if (ar.status() != QDataStream::Ok || kind < FORM_T3RET || kind > FORM_T3S)
        return damaged(message);

    if (!readForms(ar, document, message) || !readSlips(ar, document, IndividualTaxData::kReceivedSlip, message)
        || !readSlips(ar, document, IndividualTaxData::kIssuedSlip, message) || !readNotes(ar, document, message))
        return ReturnFile::kFailed;
    // A well-formed file ends with its last note, or with the trailer after it.
    if (ar.status() != QDataStream::Ok || file.pos() != contentEnd)
        return damaged(message);

    // Exactly one main form, of the kind the file names.
    int mainForms = 0;
    for (int id = FORM_T3RET; id <= FORM_T3S; ++id)
        mainForms += static_cast<int>(document.GetFormsByID(static_cast<ENUMTYPE_FORM>(id)).size());
    if (mainForms == 1 && document.GetReturnKind() == kind)
        return ReturnFile::kOk;
    const std::unique_ptr<CTaxData_Form> mainFormOfKind(NewFederalFormData(static_cast<ENUMTYPE_FORM>(kind)));
    if (mainForms == 0 && !mainFormOfKind) {
        return refuse(message, QObject::tr("The return file %1 holds a kind of return that this program "
                                           "cannot open.")
                                   .arg(shownPath));
    }
    return damaged(message);
}

bool CReturnFileReader::readCount(MyDataStream &ar, qint32 limit, qint32 &count)
{
    count = 0;
    ar >> count;
    return ar.status() == QDataStream::Ok && count >= 0 && count <= limit
           && count <= ar.BytesLeft() / kSmallestObject;
}

bool CReturnFileReader::readBody(MyDataStream &ar, CTaxData_Form &object)
{
    object.Serialize(m_version, m_key, ar);
    return ar.status() == QDataStream::Ok && object.m_archiveMarker == CTaxData_Form::kArchiveMarker;
}

bool CReturnFileReader::readList(MyDataStream &ar, qint32 limit, CString &message,
                                 std::function<bool(qint32)> const &readOne)
{
    qint32 count = 0;
    if (!readCount(ar, limit, count)) {
        damaged(message);
        return false;
    }
    for (qint32 i = 0; i < count; ++i) {
        qint32 id = 0;
        ar >> id;
        if (ar.status() != QDataStream::Ok) {
            damaged(message);
            return false;
        }
        if (!readOne(id))
            return false;
    }
    return true;
}

bool CReturnFileReader::skipBody(MyDataStream &ar, CString &message)
{
    CTaxData_Form unknown(FORM_NA);
    if (readBody(ar, unknown))
        return true;
    damaged(message);
    return false;
}

void CReturnFileReader::bodyUnreadable(CString &message, CTaxData_Form &object)
{
    refuse(message, QObject::tr("The return file %1 is damaged: the data of %2 cannot be read.")
                        .arg(QDir::toNativeSeparators(m_path), displayName(object)));
}

bool CReturnFileReader::readForms(MyDataStream &ar, IndividualTaxData &document, CString &message)
{
    return readList(ar, kMaxForms, message, [&](qint32 id) {
        const bool known = id > FORM_NA && id < GLOBAL_FORMS_COUNT;
        const ENUMTYPE_FORM formId = known ? static_cast<ENUMTYPE_FORM>(id) : FORM_NA;
        const bool provincial = known && getFormProv(formId) != 0;
        const bool expired = known && IsFormExpired(formId);
        // A provincial form comes from its province's manager, which keeps it unless its type has
        // expired.
        CTaxData_Form *form = nullptr;
        if (provincial)
            form = document.ProvTaxMgr().NewFormData(formId, !expired);
        else if (known)
            form = NewFederalFormData(formId);

        // A form this build has no class for: read past its body.
        if (!form)
            return skipBody(ar, message);
        const bool bodyRead = readBody(ar, *form);
        if (!bodyRead || expired) {
            if (!bodyRead)
                bodyUnreadable(message, *form);
            // The manager forgets the form it was told to keep; an expired one it never kept.
            if (provincial && document.ProvTaxMgr().FreeFormData(formId, form, !expired))
                form = nullptr;
            delete form;
            return bodyRead;
        }
        document.appendForm(form);
        return true;
    });
}

bool CReturnFileReader::readSlips(MyDataStream &ar, IndividualTaxData &document, int origin, CString &message)
{
    const qint32 limit = origin == IndividualTaxData::kIssuedSlip ? kMaxIssuedSlips : kMaxReceivedSlips;
    return readList(ar, limit, message, [&](qint32 type) {
        CTaxData_Form *slip = document.AddSlip(static_cast<ENUMTYPE_SLIP>(type), origin);
        if (!slip)
            return skipBody(ar, message);
        if (readBody(ar, *slip))
            return true;
        bodyUnreadable(message, *slip);
        return false;
    });
}

bool CReturnFileReader::readNotes(MyDataStream &ar, IndividualTaxData &document, CString &message)
{
    return readList(ar, kMaxNotes, message, [&](qint32 id) {
        TaxData_TaxNote *note = document.AddTaxNote(id);
        if (readBody(ar, *note))
            return true;
        bodyUnreadable(message, *note);
        return false;
    });
}
