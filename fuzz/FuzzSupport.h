#pragma once

// What every harness shares: the entry point libFuzzer (or the replay main) calls, the program's
// start-up settings, a Qt core application for the library code that wants one, and a private
// folder for the files a harness must write before the program's own code can read them.

#include "startup/StartupStatics.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const *data, size_t size);

namespace FuzzSupport {

// Made once per process, on first use: every harness asks for it before it reads anything.
struct Environment
{
    Environment()
        : app(argc, argv)
    {
        // The program's start-up settings, so that the harness reads and writes every field in
        // the layout of the program's files.
        applyStartupStatics();
        if (!folder.isValid()) {
            std::fprintf(stderr, "fuzz: no temporary folder\n");
            std::abort();
        }
    }

    int argc = 1;
    char name[8] = "tavrel";
    char *argv[2] = {name, nullptr};
    QCoreApplication app;
    QTemporaryDir folder;

    // Writes the bytes as the whole file <folder>/<name> and gives its path.
    QString write(char const *fileName, QByteArray const &bytes)
    {
        QString const path = folder.filePath(QString::fromLatin1(fileName));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "fuzz: cannot write %s\n", qPrintable(path));
            std::abort();
        }
        return path;
    }
};

inline Environment &environment()
{
    static Environment env;
    return env;
}

inline QByteArray bytesOf(uint8_t const *data, size_t size)
{
    return QByteArray(reinterpret_cast<char const *>(data), static_cast<int>(size));
}

// A property of the code under test does not hold: the fuzzer keeps the input that shows it.
[[noreturn]] inline void broken(char const *what)
{
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

} // namespace FuzzSupport
