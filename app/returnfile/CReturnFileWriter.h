#pragma once

#include "CString.h"

#include <QSaveFile>
#include <QString>

class IndividualTaxData;

// Writes a return file. The data goes to a temporary file beside the target, which replaces the
// target only when commit() succeeds; a failed or interrupted save leaves the old file intact.
class CReturnFileWriter
{
public:
    explicit CReturnFileWriter(QString const &path);
    // Discards the temporary file unless it was committed.
    ~CReturnFileWriter();

    // Writes the whole return into the temporary file. False, with the message, when the return
    // has no main form or the file cannot be created or written.
    bool write(IndividualTaxData &document, CString &message);
    // Replaces the target file with the temporary file.
    bool commit(CString &message);

private:
    QString m_path;
    QSaveFile m_file;
};
