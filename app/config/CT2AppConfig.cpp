/*
 * Ties the keys of an ini file to the members that hold their values, through one map for texts
 * and one for flags, both filled by the constructor. locateConfigFile picks the file, readFrom
 * hands it to the base reader, and afterReadConfigFile turns raw texts into the font size and the
 * PDF folder. writeTo goes back through the same maps, so a key registered in the constructor is
 * also written, with no other change. The two host functions at the end work from members and
 * built-in constants and do not touch the file.
 */
#include "config/CT2AppConfig.h"

#include "statements/NaicsLink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextStream>
#include <QUrl>

#include <set>

namespace {

// A line without an equals sign gives an empty key, which writeTo takes as a line to keep. Only
// the first sign splits, so a value may hold others: "Key=b=c" has the key "Key".
QString keyOfLine(QString const &line)
{
    int const equals = line.indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : line.left(equals).trimmed();
}

bool sameKey(std::string const &registered, QString const &key)
{
    return QString::fromLatin1(registered.c_str()).compare(key, Qt::CaseInsensitive) == 0;
}

QString cannotReadWrite(QString const &path)
{
    return QObject::tr("Program cannot read/write config file %1.").arg(QDir::toNativeSeparators(path));
}

} // namespace

// The defaults are set before the closing afterReadConfigFile call, so the derived font size and
// folder are filled even when no file is read. The maps store addresses of this object's members,
// not copies, so writeTo sees their current values.
CT2AppConfig::CT2AppConfig()
    : m_craHostProd(BuiltInCRAHostProd)
    , m_craHostTest(BuiltInCRAHostTest)
    , m_naicsHost(naics_link::kDefaultHost)
{
    m_stringKeys["EFileTransmitterNo"] = &m_eFileTransmitterNo;
    m_stringKeys["EFilePreparerNo"] = &m_eFilePreparerNo;
    m_stringKeys["RepID"] = &m_repID;
    m_stringKeys["CRAHostProd"] = &m_craHostProd;
    m_stringKeys["CRAHostTest"] = &m_craHostTest;
    m_boolKeys["UseTestHost"] = &m_useTestHost;
    m_stringKeys["PrintServiceURL"] = &m_printServiceURL;
    m_stringKeys["SignaraURL"] = &m_signaraURL;
    m_stringKeys["WexrowURL"] = &m_wexrowURL;
    m_stringKeys["PdfFolder"] = &m_pdfFolder;
    m_boolKeys["EnableFilingReport"] = &m_enableFilingReport;
    m_boolKeys["DevMode"] = &m_devMode;
    m_stringKeys["DevPrintFilePath"] = &m_devPrintFilePath;
    m_stringKeys["NaicsHost"] = &m_naicsHost;
    m_stringKeys["UIFontSize"] = &m_uiFontSizeText;
    afterReadConfigFile();
}

void CT2AppConfig::afterReadConfigFile()
{
    bool ok = false;
    int const size = m_uiFontSizeText.m_str.trimmed().toInt(&ok);
    // A size outside the range falls back to the default and is not clamped: " 12 " gives 12,
    // while "5", "40" and "abc" give 9.
    m_uiFontSize = ok && size >= MinFontSize && size <= MaxFontSize ? size : DefaultFontSize;

    m_pdfFolderPath = m_pdfFolder.m_str.trimmed();
    if (m_pdfFolderPath.isEmpty()) {
        m_pdfFolderPath = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                          + QStringLiteral("/Tavrel2025 PDF");
    }
}

QString CT2AppConfig::locateConfigFile(QString const &runFolder, QString const &programFolder)
{
    for (QString const &folder : {runFolder, programFolder}) {
        // QDir takes an empty path as the current directory, so an unset folder is skipped rather
        // than looked up there.
        if (folder.isEmpty())
            continue;
        QString const path = QDir(folder).absoluteFilePath(QLatin1String(FileName));
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

bool CT2AppConfig::readFrom(QString const &path, QString *errorMessage)
{
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly)) {
        if (errorMessage)
            *errorMessage = cannotReadWrite(path);
        return false;
    }
    // The base reader takes its path as Latin-1. A path with other characters (a folder named in
    // another script) would be read as nothing at all, so such a file is read through a copy.
    QByteArray const latin1Path = path.toLatin1();
    // toLatin1 replaces what it cannot express, so the path survives the round trip only if its
    // characters are all Latin-1.
    if (QString::fromLatin1(latin1Path) == path) {
        probe.close();
        readConfigFile(latin1Path.constData());
        return true;
    }
    QByteArray const content = probe.readAll();
    QTemporaryFile copy(QDir(QDir::tempPath()).filePath(QStringLiteral("gr_path-XXXXXX.ini")));
    QByteArray const copyPath = copy.open() ? copy.fileName().toLatin1() : QByteArray();
    // The temporary's own path has to pass the same Latin-1 test, and the flush empties the write
    // buffer before the reader opens the copy by name. The copy is deleted when this function
    // returns.
    if (probe.error() != QFileDevice::NoError || copyPath.isEmpty()
        || QString::fromLatin1(copyPath) != copy.fileName() || copy.write(content) != content.size()
        || !copy.flush()) {
        if (errorMessage)
            *errorMessage = cannotReadWrite(path);
        return false;
    }
    readConfigFile(copyPath.constData());
    return true;
}

bool CT2AppConfig::writeTo(QString const &path, QString *errorMessage) const
{
    auto valueOf = [this](QString const &key, QString &value) {
        for (auto const &entry : m_stringKeys) {
            if (sameKey(entry.first, key)) {
                value = entry.second->m_str;
                return true;
            }
        }
        for (auto const &entry : m_boolKeys) {
            if (sameKey(entry.first, key)) {
                value = *entry.second ? QStringLiteral("true") : QStringLiteral("false");
                return true;
            }
        }
        return false;
    };

    // The lines already there: known keys get the current value, everything else stays.
    QStringList lines;
    std::set<QString> written;
    QFile existing(path);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly | QIODevice::Text)) {
            if (errorMessage)
                *errorMessage = cannotReadWrite(path);
            return false;
        }
        QTextStream in(&existing);
        QString line;
        while (in.readLineInto(&line)) {
            QString const key = keyOfLine(line);
            QString value;
            // The first line of a known key is rewritten in the spelling the file uses. With the
            // flag on, "usetesthost = yes" becomes "usetesthost=true", and a later
            // "UseTestHost=no" is left out because the lower-case key is already in the set.
            if (!key.isEmpty() && written.count(key.toLower()) == 0 && valueOf(key, value)) {
                lines << key + QLatin1Char('=') + value;
                written.insert(key.toLower());
            } else if (key.isEmpty() || written.count(key.toLower()) == 0) {
                lines << line;
            }
            // A second line of a key already written would override it when read: dropped.
        }
    }
    // Registered keys the file lacks go at the end, in the registered spelling. When the file does
    // not exist yet, this produces its whole content.
    auto appendMissing = [&](std::string const &name) {
        QString const key = QString::fromLatin1(name.c_str());
        QString value;
        if (written.count(key.toLower()) == 0 && valueOf(key, value)) {
            lines << key + QLatin1Char('=') + value;
            written.insert(key.toLower());
        }
    };
    for (auto const &entry : m_stringKeys)
        appendMissing(entry.first);
    for (auto const &entry : m_boolKeys)
        appendMissing(entry.first);

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) {
        if (errorMessage)
            *errorMessage = cannotReadWrite(path);
        return false;
    }
    QTextStream stream(&out);
    for (QString const &line : lines)
        stream << line << '\n';
    stream.flush();
    // The stream is checked first because commit is what replaces the old file; after a failed
    // write the function returns without it and the new text is discarded.
    if (stream.status() != QTextStream::Ok || !out.commit()) {
        if (errorMessage)
            *errorMessage = cannotReadWrite(path);
        return false;
    }
    return true;
}

QString CT2AppConfig::craHost() const
{
    return (m_useTestHost ? m_craHostTest : m_craHostProd).m_str.trimmed();
}

bool CT2AppConfig::isBuiltInFilingHost(QString const &url)
{
    QUrl const target(url.trimmed(), QUrl::StrictMode);
    // port(443) answers 443 when the URL names no port, so a missing port passes and 8443 fails.
    if (!target.isValid() || target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0
        || target.port(443) != 443 || !target.userInfo().isEmpty())
        return false;
    for (char const *builtIn : {BuiltInCRAHostProd, BuiltInCRAHostTest}) {
        // The path plays no part, but the host must match as a whole: a longer name that merely
        // contains a built-in one gives false.
        if (target.host().compare(QUrl(QLatin1String(builtIn)).host(), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
