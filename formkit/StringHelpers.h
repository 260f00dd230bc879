#pragma once

#include "CString.h"
#include "formkit_global.h"

#include <QByteArray>
#include <QString>

class QIODevice;
#include <set>
#include <string>

// Flags of convertToXMLString: either bit turns escaping on.
constexpr int XMLESCAPE_ON = 4;
constexpr int XMLESCAPE_ON_ALT = 8;

// Flag of loadFileToString: decode the file as UTF-8 instead of the local code page.
constexpr int LOADFILE_UTF8 = 0x40;

// Thrown by the application core where an operation gives up; it carries an error code only.
class FORMKIT_EXPORT CBaseException
{
public:
    explicit CBaseException(int errorCode);
    int getErrorCode() const;
    CString getErrorMessage() const;

private:
    int m_errorCode;
};

// Text helpers
FORMKIT_EXPORT int stricmp(char const *a, char const *b);
FORMKIT_EXPORT CString getLeadingString(CString const &text, int count);
FORMKIT_EXPORT void trimSpaces(std::string &text);
FORMKIT_EXPORT void removeContinuousSpace(CString &text);
FORMKIT_EXPORT bool stringEndwith(CString const &text, char const *tail, bool caseSensitive);
FORMKIT_EXPORT void removeBeforeKeywordFromKeyChar(CString &text, char const *keyword, char keyChar);
FORMKIT_EXPORT int makeValidFilename(CString &text);
FORMKIT_EXPORT void formatStringToMaxCharsPerLine(CString const &text, int maxChars, CString &out);
FORMKIT_EXPORT CString convertToXMLString(CString const &text, int maxChars, int flags);
FORMKIT_EXPORT CString convertToXMLString(CString const &text);
// UTF-8 bytes cut to at most maxBytes without splitting a character.
FORMKIT_EXPORT QByteArray cutUtf8Bytes(QByteArray bytes, int maxBytes);
// The longest head of the text whose UTF-8 form takes at most maxBytes: what a fixed-width text
// of that many bytes in the return file keeps of it.
FORMKIT_EXPORT QString cutToUtf8Bytes(QString const &text, int maxBytes);

// Number text
FORMKIT_EXPORT bool isNumericStr(CString const &text, bool digitsOnly);
FORMKIT_EXPORT double myStringToDouble(std::string const &text);
FORMKIT_EXPORT void myDoubleToString(double value, int decimals, CString &out);
FORMKIT_EXPORT int myStringTimeHourValidate(CString &text);
FORMKIT_EXPORT int myStringTimeMinsValidate(CString &text);
FORMKIT_EXPORT double GetOneIfZero(double value);

// Files and folders
// Reads all of an open device, but never more than maxBytes: false, with out empty, when it holds
// more. A file whose size is known is refused by it before anything is read; a device or a pipe
// is read up to the limit.
FORMKIT_EXPORT bool readAllWithin(QIODevice &device, qint64 maxBytes, QByteArray &out);
FORMKIT_EXPORT int loadFileToString(CString const &path, std::string &out, int flags);
// The same for a file from outside, of which no more than maxBytes are read: 99, with out as it
// was, when the file holds more (a device or a pipe that never ends included).
FORMKIT_EXPORT int loadFileToString(CString const &path, std::string &out, int flags, qint64 maxBytes);
FORMKIT_EXPORT void loadFileToQString(char const *path, QString &out, int unused = 0);
FORMKIT_EXPORT void ReadNumberFromLineBeginIntoAList(CString &path, std::set<std::string> &numbers);
FORMKIT_EXPORT void ReadNumberFromLineEndIntoAList(CString &path, std::set<std::string> &numbers);
FORMKIT_EXPORT bool makeFolderExists(CString const &path);
// Keeps the Windows file name of a plug-in ("<base>.dll") for display; the loader uses the platform's suffix.
FORMKIT_EXPORT void getOSLibFilename(QString const &unused, QString &baseName);
FORMKIT_EXPORT CString getQTBuildFolderNameVerStr();
