/*
 * Fills variables registered by address from a text file of key=value lines. readConfigFile hands
 * each line to applyLine, which writes through the pointer stored under the matching key; it then
 * derives m_osType from the platform text and runs the subclass hook last, so the hook sees the
 * final values. Keys must be registered before the read, because a line with an unknown key is
 * dropped.
 */
#include "CAppConfig.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

bool sameKey(std::string const &registered, QString const &key)
{
    return QString::fromLatin1(registered.c_str()).compare(key, Qt::CaseInsensitive) == 0;
}

// The words accepted for an on/off setting; anything else leaves it unchanged.
bool readBooleanWord(QString const &value, bool &result)
{
    static char const *const trueWords[] = {"true", "yes", "1"};
    static char const *const falseWords[] = {"false", "no", "0"};
    for (char const *word : trueWords) {
        if (value.compare(QLatin1String(word), Qt::CaseInsensitive) == 0) {
            result = true;
            return true;
        }
    }
    for (char const *word : falseWords) {
        if (value.compare(QLatin1String(word), Qt::CaseInsensitive) == 0) {
            result = false;
            return true;
        }
    }
    return false;
}

} // namespace

CAppConfig::CAppConfig() : m_osType(OSWindows)
{
    m_stringKeys["Platform"] = &m_platform;
}

CAppConfig::~CAppConfig() = default;

void CAppConfig::afterReadConfigFile()
{
}

void CAppConfig::readConfigFile(char const *path)
{
    QFile file(QString::fromLatin1(path ? path : ""));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream stream(&file);
        // Lines are read whole, however long, so that a long value is
        // neither cut nor taken for a line of its own.
        QString line;
        while (stream.readLineInto(&line))
            applyLine(line);
    }
    // Runs even when the file did not open, so m_osType follows whatever m_platform holds by then;
    // an empty text gives OSWindows.
    setOSTypeFromPlatform();
    afterReadConfigFile();
}

void CAppConfig::applyLine(QString const &line)
{
    // Only the first equals sign splits the line: "a=b=c" stores "b=c" under "a".
    int const equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return;
    QString const key = line.left(equals).trimmed();
    QString const value = line.mid(equals + 1).trimmed();

    // The registries are scanned because a map lookup would be case-sensitive; a key present in
    // both reaches only the text variable.
    for (auto &entry : m_stringKeys) {
        if (sameKey(entry.first, key)) {
            *entry.second = value;
            return;
        }
    }
    for (auto &entry : m_boolKeys) {
        if (sameKey(entry.first, key)) {
            // An unaccepted word keeps the old flag, yet the line counts as handled.
            readBooleanWord(value, *entry.second);
            return;
        }
    }
}

void CAppConfig::setOSTypeFromPlatform()
{
    // The whole text must match: "Mac" gives OSMac, but "macos" falls through to OSWindows.
    QString const &platform = m_platform.m_str;
    if (platform.compare(QLatin1String("mac"), Qt::CaseInsensitive) == 0)
        m_osType = OSMac;
    else if (platform.compare(QLatin1String("linux"), Qt::CaseInsensitive) == 0)
        m_osType = OSLinux;
    else
        m_osType = OSWindows;
}

bool CAppConfig::isPlatformWindows() const
{
    return m_osType == OSWindows;
}

void CAppConfig::privAutoCheckOSType()
{
    m_osType = OSWindows;
}

void CAppConfig::setStringValIfNotSet(CString &text, char const *defaultValue)
{
    if (text.IsEmpty())
        text = defaultValue;
}

void formatWinDocPathToMacPath(CString &path, CString const &, char const *, int)
{
    path.m_str += QDir::homePath() + QStringLiteral("/Documents");
}
