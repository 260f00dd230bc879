#pragma once

#include <QString>

class QFile;

// The program's own files (the program log, the filing log, the store) are readable and writable
// by their owner only. They are created so from the start, never made private after the fact (a
// file that is readable for a moment can be held open by anyone who opened it then), and a file
// an earlier version created more openly is made private when it is opened again.
namespace OwnerOnlyFiles {

// Opens the file at path for appending text, creating it when missing. False, with the file's
// error text set, when it cannot. The open file may not know its name (fileName() empty).
bool openForAppend(QFile &file, QString const &path);

// Creates the file empty when it is missing and makes it the owner's only. False, with errno
// telling why, when it cannot.
bool prepare(QString const &path);

// Makes the folder at path, with every missing folder above it, each readable, writable and
// searchable by its owner only from the start; folders that exist keep their permissions. False,
// with errno telling why, when one cannot be made.
bool makeFolders(QString const &path);

} // namespace OwnerOnlyFiles
