#pragma once

#include "CString.h"
#include "CodeTables.h"
#include "returnfile/ReturnFileFormat.h"

#include <QString>

#include <functional>


class CTaxData_Form;
class IndividualTaxData;
class MyDataStream;

// Reads a return file into an empty document. It refuses, with a message and without writing
// anything, a file that cannot be opened, one that is no regular file (a folder, a pipe, a device:
// refused by its kind, unread), one that is no return file at all, one of a newer archive version
// or of another tax year, and one that is truncated or damaged, including a body that cannot be
// decoded and a file whose trailer's digest differs: a return is never opened partly, blank or
// with changed amounts from such a file.
class CReturnFileReader
{
public:
    // taxYear: the year the file must hold (2025 for a return file, 2024 for last year's).
    CReturnFileReader(QString const &path, int taxYear);

    // Fills the empty document. Returns 0; 107 when the file cannot be opened or is no regular
    // file; 99 for any other refusal. On a refusal the document may hold part of the file and must
    // be discarded.
    int read(IndividualTaxData &document, CString &message);

    // The most objects of each list a return can hold (ReturnFile::kMaxForms ...); a file that
    // claims more is damaged and refused before anything is made for them.
    static constexpr qint32 kMaxForms = ReturnFile::kMaxForms;
    static constexpr qint32 kMaxReceivedSlips = ReturnFile::kMaxReceivedSlips;
    static constexpr qint32 kMaxIssuedSlips = ReturnFile::kMaxIssuedSlips;
    static constexpr qint32 kMaxNotes = ReturnFile::kMaxNotes;

private:
    int refuse(CString &message, QString const &text, int code = 99);
    int damaged(CString &message);
    // Reads an object count and checks it against the list's limit and against the objects the
    // rest of the file can hold.
    bool readCount(MyDataStream &ar, qint32 limit, qint32 &count);
    // Reads one body into the object; false when the body is damaged.
    bool readBody(MyDataStream &ar, CTaxData_Form &object);
    // Reads past one body of an object this build has no class for; false when it is damaged.
    bool skipBody(MyDataStream &ar, CString &message);
    // Sets the message for an object whose body cannot be read.
    void bodyUnreadable(CString &message, CTaxData_Form &object);
    // Reads a list: its count, then for each object its id and what readOne(id) reads after it.
    // False, with the message set, as soon as the list or readOne fails.
    bool readList(MyDataStream &ar, qint32 limit, CString &message, std::function<bool(qint32 id)> const &readOne);
    bool readForms(MyDataStream &ar, IndividualTaxData &document, CString &message);
    bool readSlips(MyDataStream &ar, IndividualTaxData &document, int origin, CString &message);
    bool readNotes(MyDataStream &ar, IndividualTaxData &document, CString &message);

    QString m_path;
    int m_taxYear;
    unsigned int m_version = 0;
    CString m_key;
};
