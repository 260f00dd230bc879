#pragma once

#include "CString.h"
#include "formkit_global.h"

#include <map>
#include <string>

// Reads a plain key=value configuration file into variables that a subclass
// has registered by name. The subclass sets each member to its default,
// enters the key name and the member's address into m_stringKeys or
// m_boolKeys in its constructor, then calls readConfigFile.
//
// The registries hold addresses only: they belong to the object and must not
// outlive the registered members, which is why the object cannot be copied.
class FORMKIT_EXPORT CAppConfig
{
public:
    CAppConfig();
    virtual ~CAppConfig();

    CAppConfig(CAppConfig const &) = delete;
    CAppConfig &operator=(CAppConfig const &) = delete;

    // Hook for the subclass, called at the end of every readConfigFile.
    virtual void afterReadConfigFile();

    // Reads the file (path as Latin-1) into the registered variables, then
    // derives the platform and calls afterReadConfigFile. A file that cannot
    // be opened leaves every variable as it was; nothing is reported.
    void readConfigFile(char const *path);

    bool isPlatformWindows() const;
    void privAutoCheckOSType();

    // Sets an empty text to the given Latin-1 default; a non-empty text stays.
    static void setStringValIfNotSet(CString &text, char const *defaultValue);

    enum OSType { OSWindows = 0, OSLinux = 1, OSMac = 2 };

    std::map<std::string, CString *> m_stringKeys;
    std::map<std::string, bool *> m_boolKeys;
    int m_osType;
    CString m_platform;

private:
    void applyLine(QString const &line);
    void setOSTypeFromPlatform();
};

// Appends the user's home folder and "/Documents" to the first text; the
// other arguments are kept for the callers' sake and are not read.
FORMKIT_EXPORT void formatWinDocPathToMacPath(CString &path, CString const &winPath,
                                              char const *subFolder, int flags);
