#include "log/CProgramLog.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList linesOf(QString const &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestProgramLog : public QObject
{
    Q_OBJECT

private slots:
    void oneLinePerEventAppended();
    void qtMessagesLandInTheInstalledLog();
    void secretsAreMasked();
    void quotedSecretsAreMasked_data();
    void quotedSecretsAreMasked();
    void logIsTheOwnersOnly();
    void unwritableLogIsReported();
};

void TestProgramLog::oneLinePerEventAppended()
{
    QTemporaryDir dir;
    QString const path = dir.filePath(QLatin1String(CProgramLog::FileName));
    {
        CProgramLog log;
        QVERIFY(log.open(path));
        log.info(QStringLiteral("first"));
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
        log.info(QStringLiteral("token Hunter2!pwTok3n refused"));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray const bytes = file.readAll();
    QVERIFY(!bytes.contains("Hunter2!pw"));
    QVERIFY(!bytes.contains("Tok3n"));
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
    QVERIFY2(!masked.contains(QStringLiteral("s3cr")) && !masked.contains(QStringLiteral("sswort"))
                 && !masked.contains(QStringLiteral("%26c")),
             qPrintable(masked));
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
    QCOMPARE(linesOf(path).size(), 2);
}

void TestProgramLog::unwritableLogIsReported()
{
    QTemporaryDir dir;
    CProgramLog log;
    QString error;
    QVERIFY(!log.open(dir.filePath(QStringLiteral("missing/Tavrel2025.log")), &error));
    QVERIFY(error.contains(QStringLiteral("missing")));
    log.info(QStringLiteral("dropped without a crash"));
}

QTEST_GUILESS_MAIN(TestProgramLog)
#include "tst_programlog.moc"
