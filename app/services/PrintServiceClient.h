#pragma once

#include <QString>

// The online print service: uploads a saved return file and stores the PDF it answers with.
//
// The PDF is written raw, byte for byte, into the PDF folder under a name the program makes
// itself (the server never names a path), through a temporary file, and only when the reply is a
// whole PDF document (it begins with "%PDF-" and ends with its end-of-file marker "%%EOF"), so that
// a PDF printed before is never replaced by a broken one. Opening it is left to the desktop's
// viewer; it is never run.
class CPrintServiceClient
{
public:
    struct Result {
        bool ok = false;
        QString pdfPath;   // the stored PDF
        QString message;   // the reason of a failure
    };

    // Uploads the return file as the part "file" with the items "tax_year" ("2025") and "forms"
    // (what to print: "all", or a form code such as "T183"), and stores the PDF as
    // <pdfFolder>/<sanitised baseName>.pdf. The folder is created when missing.
    static Result printReturnFile(QString const &serviceUrl, QString const &returnFilePath,
                                  QString const &forms, QString const &pdfFolder,
                                  QString const &baseName, int timeoutMs);

    // A file name without folders: letters, digits, blanks, '-', '_' and '.' stay, anything
    // else becomes '_'; leading dots and blanks go; at most 100 characters; "Tavrel2025" when
    // nothing is left; ".pdf" appended unless present.
    static QString sanitizedPdfName(QString const &baseName);

    // Hands the PDF to the desktop's viewer. False when the file is not there or no viewer took it.
    static bool openPdf(QString const &pdfPath);
};
