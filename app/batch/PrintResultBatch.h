#pragma once

#include <QString>

class CProvPluginLoader;

// The batch mode "printresult <folder> <list file>": every line of the list file names a return
// file, relative to the folder. Each is read and recalculated, and one line per return is
// appended to the result file: "<file name>: <result text>", or "<file name>: error <code>
// <message>" when the return cannot be read. Blank lines of the list are skipped.
//
// Returns the exit code: 0 when every return was read, 1 otherwise (also when the list or the
// result file cannot be used; the reason then goes to the error output). Without a plug-in loader
// the process's loader is used, with the program's plug-in folder when it has none yet.
int RunPrintResult(QString const &folder, QString const &listFile,
                   QString const &resultFile = QStringLiteral("taxresult.txt"),
                   CProvPluginLoader *pluginLoader = nullptr);
