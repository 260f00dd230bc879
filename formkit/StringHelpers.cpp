/*
 * Helpers for cleaning, cutting, escaping and wrapping text, for turning text into numbers and
 * back, and for reading text files. Number parsing strips decoration, lets isNumericStr check the
 * characters and only then converts; the time validators build on that result. Both
 * loadFileToString forms decode through appendTextLines, the limited one after readAllWithin has
 * taken the bytes into memory. The two list readers pick one token from each line and keep it only
 * when it is all digits. Most failures show as a zero, an unchanged output or a return code, not
 * as an exception.
 */
#include "StringHelpers.h"

#include "FieldRounding.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTextStream>
#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// Compares with '0' to '9' directly, so the locale plays no part; an empty token is refused, since
// all_of alone would accept it.
bool isAllDigits(std::string const &token)
{
    return !token.empty() && std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Cuts the fraction off, clamps to 0..maximum and writes two digits: with maximum 23, "7.9"
// becomes "07", "25" becomes "23", and "abc" parses as 0 and becomes "00". The text is assigned
// only when it differs. The return value is 0 whether or not the text was changed.
int clampedTimePart(CString &text, int maximum)
{
    const std::string bytes = text.toStdStringUTF8();
    int value = static_cast<int>(std::trunc(myStringToDouble(bytes)));
    value = std::max(0, std::min(maximum, value));
    const QString twoDigits = QString::asprintf("%02d", value);
    if (twoDigits != text.m_str)
        text = twoDigits;
    return 0;
}

} // namespace

CBaseException::CBaseException(int errorCode) : m_errorCode(errorCode)
{
}

int CBaseException::getErrorCode() const
{
    return m_errorCode;
}

// The text is the same for every code; only getErrorCode tells errors apart.
CString CBaseException::getErrorMessage() const
{
    return CString("Exception occured");
}

int stricmp(char const *a, char const *b)
{
    // Null compares as an empty string. The unsigned view matters because toupper and tolower are
    // undefined for negative values other than EOF, which a signed char above 127 would give.
    const unsigned char *p = reinterpret_cast<const unsigned char *>(a ? a : "");
    const unsigned char *q = reinterpret_cast<const unsigned char *>(b ? b : "");
    for (;; ++p, ++q) {
        const int x = std::tolower(std::toupper(*p));
        const int y = std::tolower(std::toupper(*q));
        // Stops at the first difference or at the common end, so a shorter text sorts before a
        // longer one that starts with it.
        if (x != y || x == 0)
            return x - y;
    }
}

CString getLeadingString(CString const &text, int count)
{
    return text.Left(count);
}

void trimSpaces(std::string &text)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    size_t begin = 0;
    while (begin < text.size() && isBlank(text[begin]))
        ++begin;
    size_t end = text.size();
    // The test against begin keeps a text of blanks only from being scanned past its start; it
    // ends as an empty text.
    while (end > begin && isBlank(text[end - 1]))
        --end;
    text = text.substr(begin, end - begin);
}

void removeContinuousSpace(CString &text)
{
    // Most texts have no double space: they are left alone, without a copy, found so by one look
    // at each character.
    QChar const *characters = text.m_str.constData();
    const int length = text.m_str.size();
    bool doubled = false;
    for (int i = 1; i < length && !doubled; ++i)
        doubled = characters[i].unicode() == ' ' && characters[i - 1].unicode() == ' ';
    if (!doubled)
        return;
    text.m_str.replace(QLatin1String("  "), QLatin1String(" "));
}

bool stringEndwith(CString const &text, char const *tail, bool caseSensitive)
{
    const QString t = QString::fromLatin1(tail ? tail : "");
    if (text.m_str.length() < t.length())
        return false;
    return text.m_str.endsWith(t, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

// Finds the keyword without regard to case, then walks back from it to the nearest keyChar and
// drops everything before that character. With keyword "key" and keyChar '<', "a<b>Key" becomes
// "<b>Key". The text stays as it is when either one is not found.
void removeBeforeKeywordFromKeyChar(CString &text, char const *keyword, char keyChar)
{
    const QString key = QString::fromLatin1(keyword ? keyword : "").toLower();
    int position = text.m_str.toLower().indexOf(key);
    if (position < 0)
        return;
    const QChar wanted = QChar::fromLatin1(keyChar);
    int found = 0;
    // Index 0 need not be looked at: a match there would leave nothing to remove.
    for (int i = position; i >= 1; --i) {
        if (text.m_str.at(i) == wanted) {
            found = i;
            break;
        }
    }
    if (found > 0)
        text.m_str = text.m_str.mid(found);
}

int makeValidFilename(CString &text)
{
    // Dots, spaces, path separators and accented letters go too, so "a-b.txt" becomes "abtxt";
    // pass the name without its extension if that must survive.
    static const QRegularExpression invalid(QStringLiteral("[^0-9a-zA-Z_]"));
    text.m_str.remove(invalid);
    return 1;
}

// Wraps at spaces where it can and inside a word where it must; line breaks already in the text
// restart the count. With maxChars 5, "ab cdef" becomes "ab", a line break, then " cdef". The
// result is built apart and assigned last, so out may be the same object as text.
void formatStringToMaxCharsPerLine(CString const &text, int maxChars, CString &out)
{
    QString result;
    int column = 0;
    int lastSpace = -1; // position in result of the last space of the current line
    for (const QChar ch : text.m_str) {
        if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
            result.append(ch);
            column = 0;
            lastSpace = -1;
            continue;
        }
        if (column + 1 <= maxChars) {
            result.append(ch);
            ++column;
            // A space in the first column is no break point: breaking there would only produce an
            // empty line.
            if (ch == QLatin1Char(' ') && column > 1)
                lastSpace = result.length() - 1;
            continue;
        }
        // A space that would overflow the line is replaced by the break instead of being carried
        // over.
        if (ch == QLatin1Char(' ')) {
            result.append(QLatin1Char('\n'));
            column = 0;
            lastSpace = -1;
        } else if (lastSpace >= 0) {
            // The last space begins the new line, carrying the word after it along.
            result.insert(lastSpace, QLatin1Char('\n'));
            // Counts what now stands after the inserted break, the leading space included: in the
            // example " cd" gives 3, and the new character makes the column 4.
            const int moved = result.length() - (lastSpace + 1);
            result.append(ch);
            column = moved + 1;
            lastSpace = -1;
        } else {
            result.append(QLatin1Char('\n'));
            result.append(ch);
            column = 1;
            lastSpace = -1;
        }
    }
    out = result;
}

// Without one of the two escape flags the text comes back whole, and maxChars is ignored.
// Otherwise maxChars limits the source characters before escaping, so the result can be longer:
// "a&b" with 2 gives "a&#38;". Zero means no limit and a negative value gives an empty text.
CString convertToXMLString(CString const &text, int maxChars, int flags)
{
    if (!(flags & (XMLESCAPE_ON | XMLESCAPE_ON_ALT)))
        return text;
    if (maxChars < 0)
        return CString();
    const QString source = maxChars > 0 ? text.m_str.left(maxChars) : text.m_str;
    QString escaped;
    escaped.reserve(source.length());
    for (const QChar ch : source) {
        switch (ch.unicode()) {
        case '"': escaped += QLatin1String("&#34;"); break;
        case '&': escaped += QLatin1String("&#38;"); break;
        case '\'': escaped += QLatin1String("&#39;"); break;
        case '<': escaped += QLatin1String("&#60;"); break;
        case '>': escaped += QLatin1String("&#62;"); break;
        default: escaped += ch; break;
        }
    }
    return CString(escaped);
}

CString convertToXMLString(CString const &text)
{
    return convertToXMLString(text, 0, XMLESCAPE_ON);
}

// Checks characters only, not the form of a number: "1-2" passes when digitsOnly is false, and an
// empty text passes either way. Callers that need a value must still handle empty text and a
// failed conversion.
bool isNumericStr(CString const &text, bool digitsOnly)
{
    const std::string bytes = text.m_str.toUtf8().toStdString();
    for (char c : bytes) {
        if (c >= '0' && c <= '9')
            continue;
        if (!digitsOnly && (c == '+' || c == '-' || c == '.'))
            continue;
        return false;
    }
    return true;
}

QByteArray cutUtf8Bytes(QByteArray bytes, int maxBytes)
{
    maxBytes = std::max(0, maxBytes);
    if (bytes.size() <= maxBytes)
        return bytes;
    // The byte at cut is the first one dropped. While it is a continuation byte (10xxxxxx) the cut
    // would split a character, so it moves back: "aé" is 61 C3 A9, and a limit of 2 leaves only
    // "a".
    int cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(bytes.at(cut)) & 0xC0) == 0x80)
        --cut;
    bytes.truncate(cut);
    return bytes;
}

QString cutToUtf8Bytes(QString const &text, int maxBytes)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxBytes)
        return text;
    return QString::fromUtf8(cutUtf8Bytes(bytes, maxBytes));
}

// Drops grouping commas, quotes, brackets and similar marks, then converts: "1,234.50" gives
// 1234.5. Anything else that is not a digit, sign or point gives 0, so "1e5" is 0 and not 100000.
// A caller cannot tell unreadable text from a real zero.
double myStringToDouble(std::string const &text)
{
    QString s = QString::fromLatin1(text.data(), int(text.size()));
    static const QRegularExpression noise(QStringLiteral("[,\"#!*()\\[\\]{}<>]"));
    s.remove(noise);
    if (s.isEmpty() || !isNumericStr(CString(s), false))
        return 0;
    bool ok = false;
    const double value = s.toDouble(&ok);
    return ok ? value : 0;
}

void myDoubleToString(double value, int decimals, CString &out)
{
    // A positive count is used as given, 0 means two digits, and a negative count gives its
    // absolute value and also selects the other treatment of zeros below.
    const int digits = decimals >= 1 ? decimals : (decimals == 0 ? 2 : -decimals);
    QString text = QString::number(value, 'f', digits);
    // Counts from 0 up drop a fraction of zeros only: 5 gives "5", but 5.5 with 2 keeps "5.50".
    // With -2 the fraction stays, "5.00", and zero becomes an empty text.
    if (decimals >= 0) {
        const QString zeros = QLatin1Char('.') + QString(digits, QLatin1Char('0'));
        if (text.endsWith(zeros))
            text.chop(zeros.length());
    } else if (text == QLatin1String("0.00")) {
        text.clear();
    }
    out = text;
}

int myStringTimeHourValidate(CString &text)
{
    return clampedTimePart(text, 23);
}

int myStringTimeMinsValidate(CString &text)
{
    return clampedTimePart(text, 59);
}

double GetOneIfZero(double value)
{
    // Values within the tolerance count as zero, so rounding residue does not come back as a tiny
    // divisor.
    return std::fabs(value) < kAmountZeroTolerance ? 1 : value;
}

namespace {

// Every line of the text, decoded, as UTF-8 up to its first zero, with '\n' after it.
void appendTextLines(QIODevice &device, std::string &out, int flags)
{
    QTextStream stream(&device);
    // Detection is off so that a byte-order mark cannot replace the codec chosen by the flag.
    stream.setAutoDetectUnicode(false);
    stream.setCodec((flags & LOADFILE_UTF8) ? QTextCodec::codecForName("UTF-8") : QTextCodec::codecForLocale());
    QString line;
    while (stream.readLineInto(&line)) {
        // Lines are added to what out already holds. The line reader has removed LF or CR LF, so
        // each line ends in a single '\n', the last one too when the file has none there.
        out += std::string(line.toUtf8().constData());
        out += '\n';
    }
}

} // namespace

bool readAllWithin(QIODevice &device, qint64 maxBytes, QByteArray &out)
{
    out.clear();
    if (!device.isSequential()) {
        // A device that knows its size is refused before anything is read, and otherwise gets its
        // room in one allocation.
        const qint64 left = device.size() - device.pos();
        if (left > maxBytes)
            return false;
        out.reserve(static_cast<int>(std::max<qint64>(left, 0)));
    }
    // In steps, so that a device that never ends is read no further than the limit; each step
    // goes straight into the room made for the content where there is some left.
    constexpr qint64 kStep = 1 << 20;
    while (true) {
        // Asks for up to one byte beyond the limit, which is how an overlong content is noticed:
        // with maxBytes 10, an eleventh byte makes the size test below fail, while exactly 10
        // bytes pass.
        const qint64 want = std::min(kStep, maxBytes + 1 - out.size());
        const qint64 spare = out.capacity() - out.size();
        if (spare > 0) {
            const int before = out.size();
            const qint64 room = std::min(want, spare);
            out.resize(before + static_cast<int>(room));
            const qint64 got = device.read(out.data() + before, room);
            // Takes back the part of the enlarged array that the read did not fill.
            out.resize(before + static_cast<int>(std::max<qint64>(got, 0)));
            if (got <= 0)
                return true;
        } else {
            const QByteArray step = device.read(want);
            if (step.isEmpty())
                return true;
            out += step;
        }
        if (out.size() > maxBytes) {
            out.clear();
            return false;
        }
    }
}

int loadFileToString(CString const &path, std::string &out, int flags)
{
    QFile file(path.m_str);
    if (!file.open(QIODevice::ReadOnly))
        return 107;
    appendTextLines(file, out, flags);
    return 0;
}

// Returns 107 when the file cannot be opened and 99 when it holds more than maxBytes. In both
// cases out is untouched, because decoding starts only after the whole content has been accepted.
int loadFileToString(CString const &path, std::string &out, int flags, qint64 maxBytes)
{
    QFile file(path.m_str);
    if (!file.open(QIODevice::ReadOnly))
        return 107;
    QByteArray bytes;
    if (!readAllWithin(file, maxBytes, bytes))
        return 99;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    appendTextLines(buffer, out, flags);
    return 0;
}

void loadFileToQString(char const *path, QString &out, int)
{
    QFile file(QString::fromLatin1(path ? path : ""));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    // Passing the bare pointer ends the text at the first zero byte. When the file cannot be
    // opened, out keeps its earlier value.
    out = QString::fromUtf8(bytes.constData());
}

void ReadNumberFromLineBeginIntoAList(CString &path, std::set<std::string> &numbers)
{
    QFile file(path.m_str);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        // At most 255 characters are taken at a time; the rest of a longer line comes as a further
        // piece and is examined like a line of its own.
        const std::string piece = stream.readLine(255).toUtf8().toStdString();
        size_t begin = piece.find_first_not_of(" \t");
        if (begin == std::string::npos)
            continue;
        const size_t end = piece.find_first_of(" \t\n", begin);
        const std::string token = piece.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        // From "  123 abc" the set gets "123"; "12a" is left out. Numbers stay text, so "007" and
        // "7" are two entries.
        if (isAllDigits(token))
            numbers.insert(token);
    }
}

void ReadNumberFromLineEndIntoAList(CString &path, std::set<std::string> &numbers)
{
    QFile file(QString::fromUtf8(path.toStdStringUTF8().c_str()));
    if (!file.open(QIODevice::ReadOnly))
        return;
    while (!file.atEnd()) {
        std::string line = file.readLine(100).toStdString();
        // Line ends (LF, and the CR of CR LF files) and trailing spaces are not part of the number.
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        if (line.size() <= 1)
            continue;
        // Trailing spaces are gone by now, so the token after the last space is not empty: "Form A
        // 123 " gives "123". A line with no space, or with its only space at the start, is skipped
        // even when it is a number.
        const size_t lastSpace = line.rfind(' ');
        if (lastSpace == std::string::npos || lastSpace == 0)
            continue;
        const std::string token = line.substr(lastSpace + 1);
        if (isAllDigits(token))
            numbers.insert(token);
    }
}

// Creates missing parent folders too. A relative path is taken from the root folder, not from the
// current one, both when creating and when checking. The answer comes from looking for the folder
// afterwards, so one that already existed counts as success.
bool makeFolderExists(CString const &path)
{
    QDir root = QDir::root();
    root.mkpath(path.m_str);
    return QDir(QDir::isAbsolutePath(path.m_str) ? path.m_str : root.filePath(path.m_str)).exists();
}

void getOSLibFilename(QString const &, QString &baseName)
{
    // The suffix is added to the caller's text in place, so a second call on the same string would
    // add it twice.
    baseName += QLatin1String(".dll");
}

CString getQTBuildFolderNameVerStr()
{
    return CString("Q512");
}
