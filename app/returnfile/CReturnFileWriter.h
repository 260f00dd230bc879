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
    // Replaces the target file with the temporary file. Then removes what an earlier save of this
    // return left unfinished beside it when it was killed (see isLeftoverCopyName and
    // isUnfinishedSave); a complete copy of the return is kept, whatever its name.
    bool commit(CString &message);

    // Why a write failed, as the user reads it: a full disk, a used-up quota and a file-size limit
    // are named as such, with the system's own text; otherwise the system's text.
    static QString writeErrorText(QFileDevice const &file);
    // Whether a file beside the return "<name>" has the name of a save's temporary copy: "<name>."
    // and six ASCII letters that are neither all of one case nor a capitalised word.
    static bool isLeftoverCopyName(QString const &fileName, QString const &returnFileName);
    // Whether the file at path is a save that did not finish: a regular file that begins like a
    // return file of this year and does not end with a trailer that matches it. A complete return
    // file (the preparer's own copy of the return) is none.
    static bool isUnfinishedSave(QString const &path);

private:
    void removeLeftoverCopies() const;

    QString m_path;
    QSaveFile m_file;
};
