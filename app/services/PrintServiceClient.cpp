/*
 * Uploads a return file, receives the PDF in memory, checks it and stores it under a cleaned name.
 * printReturnFile runs in stages, each of which ends the call with a message when it fails:
 * settings and source file, download, content checks, then folder and file. The PDF folder is not
 * touched until the document has passed its checks, so the order of the stages matters. openPdf is
 * a separate step that takes the path a successful print returned.
 */
#include "services/PrintServiceClient.h"

#include "log/OwnerOnlyFiles.h"
#include "services/OnlineServiceCall.h"

#include "QWebClient.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>
#include <nlohmann/json.hpp>

namespace {

QString trPrintService(char const *text)
{
    return QCoreApplication::translate("CPrintServiceClient", text);
}

// A PDF ends with its end-of-file marker "%%EOF", which only line ends and blanks may follow; a
// document cut anywhere before has none.
bool endsWithEofMarker(QByteArray const &pdf)
{
    // For a document ending in "%%EOF\r\n" the end moves back by two and the last five bytes are
    // compared. An empty or all-blank document brings it to 0, and the test for 5 keeps the start
    // of mid() from going negative.
    int end = pdf.size();
    while (end > 0 && (pdf.at(end - 1) == '\n' || pdf.at(end - 1) == '\r' || pdf.at(end - 1) == ' '
                       || pdf.at(end - 1) == '\t' || pdf.at(end - 1) == '\0'))
        --end;
    return end >= 5 && pdf.mid(end - 5, 5) == "%%EOF";
}

} // namespace

QString CPrintServiceClient::sanitizedPdfName(QString const &baseName)
{
    QString name;
    // The loop sees UTF-16 units, so a character stored as a surrogate pair becomes two
    // underscores.
    for (QChar c : baseName) {
        bool const keep = c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-')
                          || c == QLatin1Char('_') || c == QLatin1Char('.');
        name += keep ? c : QLatin1Char('_');
    }
    while (!name.isEmpty() && (name.front() == QLatin1Char('.') || name.front() == QLatin1Char(' ')))
        name.remove(0, 1);
    // The cut comes before the extension is added, so the full name can reach 104 characters.
    // Trimming follows the cut because the cut may leave a blank at the end.
    name = name.left(100).trimmed();
    // A lone "_" is what a single replaced character such as "/" leaves; it counts as no name.
    if (name.isEmpty() || name == QLatin1String("_"))
        name = QStringLiteral("Tavrel2025");
    // The comparison ignores case, so "Return.PDF" gets no second extension.
    if (!name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        name += QStringLiteral(".pdf");
    return name;
}

CPrintServiceClient::Result CPrintServiceClient::printReturnFile(QString const &serviceUrl,
                                                                 QString const &returnFilePath,
                                                                 QString const &forms,
                                                                 QString const &pdfFolder,
                                                                 QString const &baseName, int timeoutMs)
{
    Result result;
    // These three checks come before the upload, so a missing setting or file costs no request.
    if (serviceUrl.trimmed().isEmpty()) {
        result.message = trPrintService("No print service is set in the preferences.");
        return result;
    }
    if (pdfFolder.trimmed().isEmpty()) {
        result.message = trPrintService("No PDF folder is set in the preferences.");
        return result;
    }
    QFileInfo const returnFile(returnFilePath);
    if (!returnFile.isFile()) {
        result.message = trPrintService("The return file %1 cannot be opened.").arg(QDir::toNativeSeparators(returnFilePath));
        return result;
    }

    // With an empty path joinUrl only tidies the setting: blanks and trailing slashes go and a
    // missing scheme is added.
    QByteArray const url = OnlineServiceCall::joinUrl(serviceUrl, QString()).toLatin1();
    QByteArray const path = QFile::encodeName(returnFilePath);
    QByteArray const fileName = returnFile.fileName().toLatin1();
    QWebClient client(url.constData(), path.constData(), fileName.constData(), "file");
    client.setTimeout(timeoutMs);
    client.setMaxReplySize(OnlineServiceCall::kMaxPdfReplyBytes);
    client.addQueryItem("tax_year", "2025");
    client.addQueryItem("forms", forms.toLatin1().constData());

    // The download is collected in memory, which is why the client gets a size limit (64 MiB)
    // before the request starts.
    QBuffer download;
    download.open(QIODevice::WriteOnly);
    QDataStream stream(&download);
    int code = 0;
    {
        CWaitCursor wait;
        code = client.postAndExpectFileDownload(&stream);
    }
    // A refusal may carry a JSON reason. When the body is not JSON, the parse gives a discarded
    // value without throwing, and failureText falls back on the client's error text.
    if (code != QWebClient::DownloadOk) {
        auto const reply = nlohmann::ordered_json::parse(client.replyBody().constData(),
                                                         client.replyBody().constData()
                                                             + client.replyBody().size(),
                                                         nullptr, false);
        result.message = trPrintService("The print service did not deliver the PDF: %1")
                             .arg(OnlineServiceCall::failureText(client.httpStatus(), client.errorString(), reply));
        return result;
    }
    QByteArray const pdf = download.data();
    // A successful download proves only that bytes arrived; a web page sent in place of the PDF is
    // caught here.
    if (!pdf.startsWith("%PDF-")) {
        result.message = trPrintService("The print service did not answer with a PDF document.");
        return result;
    }
    // Only a whole document replaces the one printed before.
    if (!endsWithEofMarker(pdf)) {
        // This text calls translate directly because trPrintService has no way to pass the count
        // that %n needs.
        result.message = QCoreApplication::translate("CPrintServiceClient",
                                                     "The print service delivered an incomplete PDF document (%n "
                                                     "byte(s), without its end); nothing was stored.",
                                                     nullptr, pdf.size());
        return result;
    }

    // A folder that already exists is used as it is, with its permissions unchanged; only a
    // missing one goes through OwnerOnlyFiles.
    QDir const folder(pdfFolder);
    // A printed return is the trust's private record: the folder made for it and the file are
    // the owner's only.
    if (!folder.exists() && !OwnerOnlyFiles::makeFolders(folder.absolutePath())) {
        result.message = trPrintService("The PDF folder %1 cannot be created.").arg(QDir::toNativeSeparators(folder.absolutePath()));
        return result;
    }
    QString const target = folder.absoluteFilePath(sanitizedPdfName(baseName));
    // QSaveFile writes to a temporary file and puts it in the place of the target at commit().
    // Leaving before that discards the temporary file and keeps the earlier PDF.
    QSaveFile file(target);
    // The order of this chain matters: permissions are narrowed while the file is still empty, a
    // short write counts as a failure, and commit() is reached only when the steps before it
    // succeeded.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(pdf) != pdf.size() || !file.commit()) {
        result.message = trPrintService("The PDF cannot be written to %1: %2")
                             .arg(QDir::toNativeSeparators(target), file.errorString());
        return result;
    }
    result.ok = true;
    result.pdfPath = target;
    return result;
}

bool CPrintServiceClient::openPdf(QString const &pdfPath)
{
    // A folder or a missing path is refused here, before the desktop is asked.
    if (!QFileInfo(pdfPath).isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(pdfPath));
}
