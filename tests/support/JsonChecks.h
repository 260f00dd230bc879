#pragma once

// Helpers of the tests of filing JSON: a document as the golden files hold it, one value by its
// path. Header only:
//
//     #include "../support/JsonChecks.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

// A golden file of the test's data folder as text; a file that cannot be read gives a text that
// no document matches.
inline QString readGolden(QString const &name)
{
    QFile file(QStringLiteral(TAVREL_TEST_DATA_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read ") + name;
    return QString::fromUtf8(file.readAll());
}

// The document indented by two, with a final line break, as the golden files hold it.
inline QString prettyJson(nlohmann::ordered_json const &json)
{
    return QString::fromStdString(json.dump(2)) + QLatin1Char('\n');
}

// The value under a path of keys ("header/firstTimeFilerIndicator"; a number indexes an array,
// "contributionsReceived/0/amount") as compact JSON text, or "absent".
inline QString jsonAt(nlohmann::ordered_json const &json, QString const &path)
{
    nlohmann::ordered_json const *node = &json;
    for (QString const &key : path.split('/')) {
        if (node->is_array()) {
            bool isIndex = false;
            unsigned const index = key.toUInt(&isIndex);
            if (!isIndex || index >= node->size())
                return QStringLiteral("absent");
            node = &(*node)[index];
            continue;
        }
        auto it = node->find(key.toStdString());
        if (it == node->end())
            return QStringLiteral("absent");
        node = &*it;
    }
    return QString::fromStdString(node->dump());
}
