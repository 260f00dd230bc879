#pragma once

// Reading and writing whole files in tests. Header only:
//
//     #include "../support/TestFiles.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>

// The file's bytes; empty when it cannot be read.
inline QByteArray readText(QString const &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the bytes as the whole file; fails the test when the file cannot be opened.
inline void writeText(QString const &path, QByteArray const &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The lines of a fixture, without empty lines and "#" comment lines.
inline QStringList fixtureLines(QString const &path)
{
    QStringList lines;
    for (QByteArray const &line : readText(path).split('\n'))
        if (!line.isEmpty() && !line.startsWith('#'))
            lines << QString::fromUtf8(line);
    return lines;
}
