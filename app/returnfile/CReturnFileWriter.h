#pragma once

#include "CString.h"

#include <QSaveFile>
#include <QString>

class IndividualTaxData;

// Writes a return file. The data goes to a temporary file beside the target, which replaces the
// target only when commit() succeeds; a failed or interrupted save leaves the old file intact. A
// new return file is readable by its owner only.
class CReturnFileWriter
{
public:
    explicit CReturnFileWriter(QString const &path);
    // Discards the temporary file unless it was committed.
    ~CReturnFileWriter();

    // Writes the whole return into the temporary file. False, with the message, when the return
    // has no main form or the file cannot be created or written.
    bool write(IndividualTaxData &document, CString &message);
    // Replaces the target file with the temporary file. Then removes the copies of this return
    // that an earlier save left beside it when it was killed between its two last steps (see
    // isLeftoverCopyName).
    bool commit(CString &message);

    // Why a write failed, as the user reads it: a full disk, a used-up quota and a file-size limit
    // are named as such, with the system's own text; otherwise the system's text.
    static QString writeErrorText(QFileDevice const &file);
    // Whether a file beside the return "<name>" is such a copy: "<name>." and six ASCII letters
    // that are neither all of one case nor a capitalised word.
    static bool isLeftoverCopyName(QString const &fileName, QString const &returnFileName);

private:
    void removeLeftoverCopies() const;

    QString m_path;
    QSaveFile m_file;
};
