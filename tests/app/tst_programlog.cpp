/*
 * Exercises the program log by writing events into a file in a temporary folder and reading that
 * file back as text or bytes. Events reach the log directly or through Qt's message functions once
 * the log has installed its handler, and registered secrets must be gone from what is written.
 * CSecretMask is also tested by itself, on texts that quote a secret in JSON, percent-encoding or
 * both. The helpers at the top write those forms, and the data slots turn them into rows. Each
 * test makes its own folder and log, so no test depends on another.
 */
#include "log/CProgramLog.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// A file that can't be opened gives an empty list, so a missing log shows up as a wrong line count
// in the caller. The file is read without text translation: a carriage return before the newline
// would stay on the line and fail the endsWith checks.
QStringList linesOf(QString const &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A password with every character that an encoding writes otherwise: `"`, `\`, `/`, a blank, a
// letter outside ASCII, `+` and `%`.
QString const kOddSecret = QStringLiteral("Ef\"il\\e/ D\u00e9+5%x");

// One way of writing a text back.
struct Way {
    // Row names are built by joining two of these, so the percent-encoding names start with a
    // comma.
    QString name;
    std::function<QString(QString const &)> write;
};

// Inside a JSON string: letters outside ASCII as they are (0) or as \uXXXX with lower-case (1) or
// upper-case (2) hex digits; `/` as it is or as `\/`.
QString inJsonString(QString const &text, int letters, bool slashEscaped)
{
    QString written;
    for (QChar const c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            written += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('/') && slashEscaped)
            written += QLatin1String("\\/");
        else if (c.unicode() > 0x7f && letters > 0) {
            // Padded to the four digits JSON requires: 0xe9 gives 00e9.
            QString const hex = QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            // Only the digits are upper-cased, since JSON knows the escape with a small u alone.
            written += QLatin1String("\\u") + (letters == 2 ? hex.toUpper() : hex);
        } else
            written += c;
    }
    return written;
}

// Percent-encoded UTF-8: the unreserved characters as they are, `/` too when kept, a blank as
// `+` in form encoding, every other byte as %XX in upper or lower case.
QString percentEncoded(QString const &text, bool lowerHex, bool plusForBlank, bool slashKept)
{
    // Encoding goes byte by byte over the UTF-8 form, so one letter can give several escapes:
    // U+00E9 is the bytes C3 A9 and becomes %C3%A9.
    QString written;
    for (char const byte : text.toUtf8()) {
        // Read as Latin-1, the byte C3 would count as a letter; the test for values below 0x80
        // sends it to the hex branch instead.
        QChar const c = QLatin1Char(byte);
        if ((c.unicode() < 0x80 && c.isLetterOrNumber()) || QStringLiteral("-._~").contains(c)
            || (c == QLatin1Char('/') && slashKept))
            written += c;
        else if (c == QLatin1Char(' ') && plusForBlank)
            written += QLatin1Char('+');
        else {
            // The first percent sign is literal and %1 is the place marker. Without the uchar cast
            // a byte above 0x7f could be sign-extended and print as ffffffc3.
            QString const hex = QStringLiteral("%%1").arg(uint(uchar(byte)), 2, 16, QLatin1Char('0'));
            written += lowerHex ? hex : hex.toUpper();
        }
    }
    return written;
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data runs before its namesake, which
// is then called once for each row.
class TestProgramLog : public QObject
{
    Q_OBJECT

private slots:
    void oneLinePerEventAppended();
    void qtMessagesLandInTheInstalledLog();
    void secretsAreMasked();
    void quotedSecretsAreMasked_data();
    void quotedSecretsAreMasked();
    void secretQuotedInEveryFormIsMasked_data();
    void secretQuotedInEveryFormIsMasked();
    void logIsTheOwnersOnly();
    void unwritableLogIsReported();
};

void TestProgramLog::oneLinePerEventAppended()
{
    // Two logs are opened on the same path in turn, each closed by its scope. Three lines at the
    // end show that the second open appended and did not truncate.
    QTemporaryDir dir;
    QString const path = dir.filePath(QLatin1String(CProgramLog::FileName));
    {
        CProgramLog log;
        QVERIFY(log.open(path));
        log.info(QStringLiteral("first"));
        // A line break inside a message must not start a new log line. The pair \r\n has to become
        // one blank, not two.
        log.warning(QStringLiteral("two\nlines\r\njoined"));
    }
    {
        CProgramLog log;
        QVERIFY(log.open(path));
        log.error(QStringLiteral("after a restart"));
    }
    QStringList const lines = linesOf(path);
    QCOMPARE(lines.size(), 3);
    QRegularExpression const shape(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d (INFO|WARNING|ERROR) "));
    for (QString const &line : lines)
        QVERIFY2(shape.match(line).hasMatch(), qPrintable(line));
    QVERIFY(lines.at(0).endsWith(QLatin1String("INFO first")));
    QVERIFY(lines.at(1).endsWith(QLatin1String("WARNING two lines joined")));
    QVERIFY(lines.at(2).endsWith(QLatin1String("ERROR after a restart")));
}

void TestProgramLog::qtMessagesLandInTheInstalledLog()
{
    QTemporaryDir dir;
    QString const path = dir.filePath(QLatin1String(CProgramLog::FileName));
    {
        CProgramLog log;
        QVERIFY(log.open(path));
        log.installMessageHandler();
        QCOMPARE(CProgramLog::current(), &log);
        qInfo("cmb: %s:%d", "fld_trust_iprov", 1234);
        qWarning() << "a warning";
    }
    // The log's destructor must withdraw it as the current one; otherwise the next message would
    // go to a destroyed object.
    QCOMPARE(CProgramLog::current(), nullptr);
    qInfo("after the log is gone");  // goes to the previous handler, not the file

    QStringList const lines = linesOf(path);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).endsWith(QLatin1String("INFO cmb: fld_trust_iprov:1234")));
    QVERIFY(lines.at(1).endsWith(QLatin1String("WARNING a warning")));
}

void TestProgramLog::secretsAreMasked()
{
    QTemporaryDir dir;
    QString const path = dir.filePath(QLatin1String(CProgramLog::FileName));
    {
        CProgramLog log;
        QVERIFY(log.open(path));
        log.installMessageHandler();
        log.addSecret(QStringLiteral("Hunter2!pw"));
        log.info(QStringLiteral("login with Hunter2!pw failed"));
        qWarning() << "request body: password=Hunter2!pw&user=x";
        // A token that begins with a password known before it.
        log.addSecret(QStringLiteral("Hunter2!pwTok3n"));
        // Both secrets match here. Masking the shorter one first would leave Tok3n in the line, so
        // the longer one has to win.
        log.info(QStringLiteral("token Hunter2!pwTok3n refused"));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray const bytes = file.readAll();
    QVERIFY(!bytes.contains("Hunter2!pw"));
    QVERIFY(!bytes.contains("Tok3n"));
    // Three lines quote one secret each, so the third must hold one mask for the whole token.
    QCOMPARE(bytes.count("********"), 3);
}

void TestProgramLog::quotedSecretsAreMasked_data()
{
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("as it stands") << "s3cr\"et\\pw" << "reason: s3cr\"et\\pw";
    QTest::newRow("inside a JSON string") << "s3cr\"et\\pw" << R"({"passwordId":"s3cr\"et\\pw"})";
    QTest::newRow("JSON with escaped letters") << QString::fromUtf8("pässwort") << R"({"passwordId":"p\u00e4sswort"})";
    QTest::newRow("percent-encoded") << "a b&c=d" << "passwordId=a%20b%26c%3Dd&user=x";
}

void TestProgramLog::quotedSecretsAreMasked()
{
    QFETCH(QString, secret);
    QFETCH(QString, quoted);
    CSecretMask mask;
    mask.add(secret);
    QString const masked = mask.masked(quoted);
    QVERIFY2(masked.contains(QLatin1String(CSecretMask::Mask)), qPrintable(masked));
    // These fragments catch a secret masked only in part: s3cr for the first two rows, sswort for
    // the third, %26c for the fourth. The field name passwordId holds ssword, which does not
    // match.
    QVERIFY2(!masked.contains(QStringLiteral("s3cr")) && !masked.contains(QStringLiteral("sswort"))
                 && !masked.contains(QStringLiteral("%26c")),
             qPrintable(masked));
}

// The ways a service may quote a request back, composed: the request's JSON (or none), then
// percent-encoding (or none), with every variant of each.
void TestProgramLog::secretQuotedInEveryFormIsMasked_data()
{
    QTest::addColumn<QString>("quoted");
    QList<Way> json{{QStringLiteral("as it stands"), [](QString const &text) { return text; }}};
    for (int letters : {0, 1, 2}) {
        for (bool slashEscaped : {false, true}) {
            QString const name = QStringLiteral("JSON%1%2")
                                     .arg(letters == 0 ? QString() : letters == 1 ? QStringLiteral(", \\u00e9")
                                                                                  : QStringLiteral(", \\u00E9"))
                                     .arg(slashEscaped ? QStringLiteral(", \\/") : QString());
            // Captured by value, because the loop variables are gone when the function is called.
            json.append({name, [=](QString const &text) { return inJsonString(text, letters, slashEscaped); }});
        }
    }
    QList<Way> percent{{QString(), [](QString const &text) { return text; }}};
    for (bool lowerHex : {false, true}) {
        for (bool plusForBlank : {false, true}) {
            for (bool slashKept : {false, true}) {
                // The inserted %c3 is not taken for a place marker by the next arg call, since no
                // digit follows its percent sign.
                QString const name = QStringLiteral(", percent-encoded%1%2%3")
                                         .arg(lowerHex ? QStringLiteral(", %c3") : QString())
                                         .arg(plusForBlank ? QStringLiteral(", + for a blank") : QString())
                                         .arg(slashKept ? QStringLiteral(", / kept") : QString());
                percent.append({name, [=](QString const &text) {
                                    return percentEncoded(text, lowerHex, plusForBlank, slashKept);
                                }});
            }
        }
    }
    QSet<QString> seen;
    for (Way const &first : json) {
        for (Way const &then : percent) {
            // JSON comes first and percent-encoding second, so a quote becomes \" and then %5C%22.
            // Seven JSON forms times nine percent forms give at most 63 rows; a text already seen
            // gets no second row.
            QString const quoted = then.write(first.write(kOddSecret));
            if (seen.contains(quoted))
                continue;
            seen.insert(quoted);
            QTest::newRow(qPrintable(first.name + then.name)) << quoted;
        }
    }
    // The form a service was seen to write: the JSON of the request, percent-encoded.
    QVERIFY(seen.contains(QStringLiteral("Ef%5C%22il%5C%5Ce%2F%20D%5Cu00e9%2B5%25x")));
}

void TestProgramLog::secretQuotedInEveryFormIsMasked()
{
    QFETCH(QString, quoted);
    CSecretMask mask;
    mask.add(kOddSecret);
    // The secret touches encoded quotes on both sides. Comparing the whole line shows that the
    // mask neither swallows its neighbours nor leaves a piece behind.
    QString const line = QStringLiteral("passwordId%22%3A%22") + quoted + QStringLiteral("%22 is not valid");
    QString const expected = QStringLiteral("passwordId%22%3A%22") + QLatin1String(CSecretMask::Mask)
                             + QStringLiteral("%22 is not valid");
    QCOMPARE(mask.masked(line), expected);
    QCOMPARE(mask.masked(line.toUtf8()), expected.toUtf8());
}

void TestProgramLog::logIsTheOwnersOnly()
{
    QTemporaryDir dir;
    QString const path = dir.filePath(QLatin1String(CProgramLog::FileName));
    QFileDevice::Permissions const others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther;
    {
        CProgramLog log;
        QVERIFY(log.open(path));
        QCOMPARE(QFile::permissions(path) & others, QFileDevice::Permissions());
        log.info(QStringLiteral("first"));
    }
    // A log an earlier version left readable by others is made the owner's when opened again.
    QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOther));
    CProgramLog log;
    QVERIFY(log.open(path));
    QCOMPARE(log.path(), path);
    QCOMPARE(QFile::permissions(path) & others, QFileDevice::Permissions());
    log.info(QStringLiteral("second"));
    // The log is still open here, so each line must have reached the file by the time info
    // returns.
    QCOMPARE(linesOf(path).size(), 2);
}

void TestProgramLog::unwritableLogIsReported()
{
    QTemporaryDir dir;
    CProgramLog log;
    QString error;
    // The parent folder does not exist, and open must fail rather than create it.
    QVERIFY(!log.open(dir.filePath(QStringLiteral("missing/Tavrel2025.log")), &error));
    QVERIFY(error.contains(QStringLiteral("missing")));
    log.info(QStringLiteral("dropped without a crash"));
}

QTEST_GUILESS_MAIN(TestProgramLog)
#include "tst_programlog.moc"
