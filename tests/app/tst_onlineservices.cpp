// The service clients against the local stand-ins: the filing transmission and its judgement,
// the print client's PDF, the Signara signature request and status, and the Wexrow batch.
#include "StandinServices.h"
#include "filing/T3FilingTransmitter.h"
#include "services/PrintServiceClient.h"
#include "services/SignaraClient.h"
#include "services/WexrowClient.h"

#include "../support/LocalHttpServer.h"
#include "../support/RefusingPort.h"

#include <QNetworkInterface>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <nlohmann/json.hpp>

using ojson = nlohmann::ordered_json;

class TestOnlineServices : public QObject
{
    Q_OBJECT

private:
    // Keeps the requests it received, so tests can check what was sent as well as what came back.
    StandinServices m_services;
    // Shared by all tests and not emptied between them, so tests that look at stored files use
    // folder names of their own.
    QTemporaryDir m_dir;

    // A small filing request. Both passwords contain "Secret", so a test can search a message for
    // that one word to see whether either leaked.
    static std::string filingBody()
    {
        ojson root;
        root["header"] = {{"originatingIp", "127.0.0.1"},
                          {"taxProfessionalData",
                           {{"transmitterEFilerNumber", "T1234"},
                            {"passwordId", "Secret-Transmitter-Pw"},
                            {"taxPreparerEfilerNumber", "P5678"},
                            {"taxPreparerEfilerPassword", "Secret-Preparer-Pw"}}}};
        // Gives an array of one object, [{"fieldCode":"471","fieldValue":"100"}].
        root["returnLines"] = ojson::array({{{"fieldCode", "471"}, {"fieldValue", "100"}}});
        return root.dump();
    }

    // A slip batch of one slip, as the Wexrow stand-in takes it.
    static ojson slipBatchBody()
    {
        ojson batch;
        batch["tax_year"] = "2025";
        batch["entity"] = {{"name", "A"}, {"trust_account", "T1"}, {"tax_year_start", "2025-01-01"},
                           {"tax_year_end", "2025-12-31"}};
        batch["transmitter_data"] = ojson::object();
        // The array holds one empty object: the slip is there, but it has no fields.
        batch["slips_data"] = ojson::array({ojson::object()});
        return batch;
    }

    // One online call as the program makes it, with the given token: ok, and the reason of a
    // failure. Filings name their return kind ("filing 3").
    QPair<bool, QString> call(QString const &name, QString const &token)
    {
        QString const base = m_services.baseUrl();
        // The trailing space keeps "filing-report" out of this branch. mid(7) drops the seven
        // characters of "filing ", so "filing 3" gives kind 3.
        if (name.startsWith(QLatin1String("filing "))) {
            auto const result = CT3FilingTransmitter::transmit(
                CT3FilingTransmitter::filingUrl(base, name.mid(7).toInt()), filingBody(), 5000);
            return {result.accepted, result.message};
        }
        if (name == QLatin1String("esign")) {
            QString const pdf = m_dir.filePath(QStringLiteral("to-sign.pdf"));
            QFile file(pdf);
            if (file.open(QIODevice::WriteOnly))
                file.write(StandinServices::samplePdf());
            // Closed before the call so that the written bytes are in the file when the client
            // opens it.
            file.close();
            auto const result = CSignaraClient::requestESignature(
                base, token, pdf, {{"form", "T183"}, {"signer_name", "Maple"}, {"signer_email", "t@maple.example"}},
                5000);
            return {result.ok, result.message};
        }
        if (name == QLatin1String("esign-status")) {
            auto const result = CSignaraClient::checkESignatureStatus(base, token, QStringLiteral("4711"), 5000);
            return {result.ok, result.message};
        }
        if (name == QLatin1String("filing-report")) {
            QString message;
            bool const ok = CSignaraClient::reportFiling(
                base, token,
                ojson{{"trust_account", "T1"}, {"return_kind", "T3"}, {"status", "accepted"}, {"filed_at", "x"}}, 5000,
                message);
            return {ok, message};
        }
        if (name == QLatin1String("slip-batch")) {
            auto const result = CWexrowClient::sendSlipBatch(base, token, slipBatchBody(), 5000);
            return {result.ok, result.message};
        }
        // Any name not matched above ends here, so a misspelt call name would run as a print.
        auto const result = CPrintServiceClient::printReturnFile(base + QStringLiteral("/api/v1/print"), returnFile(),
                                                                 QStringLiteral("all"), m_dir.filePath("pdf-cut"),
                                                                 QStringLiteral("cut"), 5000);
        return {result.ok, result.message};
    }

    // Writes the return file on first use and gives the same path afterwards. The file name has
    // spaces in it, and the upload test expects it unchanged in the request.
    QString returnFile()
    {
        QString const path = m_dir.filePath(QStringLiteral("Smith Family Trust.d25"));
        QFile file(path);
        if (!file.exists() && file.open(QIODevice::WriteOnly))
            file.write(QByteArray("\x00\x01\x01\x00 return body", 17));
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_services.start());
        // The calls that should succeed pass this same token; another one brings the refusal that
        // the token tests rely on.
        m_services.setServiceToken("tok-123");
    }

    // Qt Test runs this before every test function and every data row, so a mode set by one row
    // does not reach the next. The cut is not reset here.
    void init()
    {
        // Lets a test count its own requests and keeps lastRequest() from finding one of an
        // earlier row.
        m_services.clearRequests();
        m_services.setFilingMode(StandinServices::Mode::Answer);
        m_services.setPrintMode(StandinServices::Mode::Answer);
        m_services.setSignaraMode(StandinServices::Mode::Answer);
        m_services.setWexrowMode(StandinServices::Mode::Answer);
        m_services.setSignatureCompletedAt(QDateTime());
        m_services.setSignatureRequestId(4711);
    }

    // Ties each return kind to its path. Kind 0 stands for no return and has an empty path.
    void filingPaths_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("path");
        QTest::newRow("T3") << 1 << "/ebci/eftr/api/2026/efile/t3";
        QTest::newRow("T3ATH-IND") << 2 << "/ebci/eftr/api/2026/efile/t3ath";
        QTest::newRow("T3-RCA") << 3 << "/ebci/eftr/api/2026/efile/t3rca";
        QTest::newRow("T3M") << 4 << "/ebci/eftr/api/2026/efile/t3m";
        QTest::newRow("T3S") << 5 << "/ebci/eftr/api/2026/efile/t3s";
        QTest::newRow("none") << 0 << "";
    }

    void filingPaths()
    {
        QFETCH(int, kind);
        QFETCH(QString, path);
        QCOMPARE(CT3FilingTransmitter::filingPath(kind), path);
        if (!path.isEmpty())
            QCOMPARE(CT3FilingTransmitter::filingUrl(QStringLiteral(" cra.example/ "), kind),
                     QStringLiteral("https://cra.example") + path);
    }

    // A row gives the expected HTTP status and a part of the message. The time-out has status 0
    // because no answer arrived.
    void filingOutcomes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reason");
        QTest::newRow("accepted") << int(StandinServices::Mode::Answer) << true << 200 << QString();
        QTest::newRow("rejected") << int(StandinServices::Mode::Refuse) << false << 422
                                  << "T3-0100: The return was rejected.";
        QTest::newRow("server error") << int(StandinServices::Mode::ServerError) << false << 500 << "500";
        QTest::newRow("time-out") << int(StandinServices::Mode::Silent) << false << 0 << "";
    }

    void filingOutcomes()
    {
        QFETCH(int, mode);
        QFETCH(bool, accepted);
        QFETCH(int, status);
        QFETCH(QString, reason);
        // Holds for this row only; init() sets the mode back.
        m_services.setFilingMode(StandinServices::Mode(mode));
        // The short limit of 300 ms is for the silent row, which has to wait it out in full.
        auto const result = CT3FilingTransmitter::transmit(
            CT3FilingTransmitter::filingUrl(m_services.baseUrl(), 1), filingBody(), 300);
        QCOMPARE(result.accepted, accepted);
        QCOMPARE(result.httpStatus, status);
        StandinRequest const *request = m_services.lastRequest(QStringLiteral("filing"));
        QVERIFY(request);
        QVERIFY2(request->contractFaults.isEmpty(), qPrintable(request->contractFaults.join("; ")));
        if (accepted) {
            QCOMPARE(result.confirmationNumber, QStringLiteral("T3CONF-20250001"));
            QVERIFY(result.message.isEmpty());
        } else {
            QVERIFY(!result.message.isEmpty());
            // The time-out row has an empty reason, which any text contains, so for that row the
            // check above is the one that counts.
            QVERIFY2(result.message.contains(reason), qPrintable(result.message));
            QVERIFY(CT3FilingTransmitter::resultText(result).contains(result.message));
        }
    }

    // A connection that is never made has to look different from a refused return: status 0, with
    // a message that says what happened.
    void refusedConnectionFails()
    {
        RefusingPort const refusing;
        QVERIFY(refusing.isHeld());
        auto const result =
            CT3FilingTransmitter::transmit(CT3FilingTransmitter::filingUrl(refusing.url(), 1), filingBody(), 2000);
        QVERIFY(!result.accepted);
        QCOMPARE(result.httpStatus, 0);
        QVERIFY(!result.message.isEmpty());
    }

    // The request carries the EFILE passwords: https, or plain http only to this computer.
    void filingOnlyOverASafeConnection_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("safe");
        QTest::newRow("https") << "https://cra.example/ebci/eftr/api/2026/efile/t3" << true;
        QTest::newRow("http loopback") << "http://127.0.0.1:8080/ebci/eftr/api/2026/efile/t3" << true;
        QTest::newRow("http localhost") << "http://LocalHost:8080/x" << true;
        QTest::newRow("http IPv6 loopback") << "http://[::1]:8080/x" << true;
        QTest::newRow("http remote") << "http://cra.example/ebci/eftr/api/2026/efile/t3" << false;
        QTest::newRow("http remote address") << "http://192.0.2.1/x" << false;
        QTest::newRow("other scheme") << "ftp://cra.example/x" << false;
        QTest::newRow("empty") << "" << false;
    }

    void filingOnlyOverASafeConnection()
    {
        QFETCH(QString, url);
        QFETCH(bool, safe);
        QCOMPARE(CT3FilingTransmitter::carriesCredentialsSafely(url), safe);
    }

    void plainHttpToAnotherComputerSendsNothing()
    {
        // A listener on every address of this computer, reached through one that is not the
        // loopback: to the program that is another computer.
        QHostAddress outside;
        // Takes the first IPv4 address that is not the loopback; which one it is makes no
        // difference, since the listener below accepts on all of them.
        for (QHostAddress const &address : QNetworkInterface::allAddresses()) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
                outside = address;
                break;
            }
        }
        // Without such an address the case cannot be set up, so the test is skipped rather than
        // passed.
        if (outside.isNull())
            QSKIP("This computer has no address other than the loopback.");
        QTcpServer listener;
        // Listening on the loopback alone would refuse a connection to the outside address, and
        // the test could then not tell a blocked call from a failed one.
        QVERIFY(listener.listen(QHostAddress::AnyIPv4));
        QString const host = QStringLiteral("http://%1:%2").arg(outside.toString()).arg(listener.serverPort());
        auto const result =
            CT3FilingTransmitter::transmit(CT3FilingTransmitter::filingUrl(host, 1), filingBody(), 1000);
        QVERIFY(!result.accepted);
        // The message has to name https, which sets this failure apart from an ordinary connection
        // error.
        QVERIFY2(result.message.contains(QLatin1String("https")), qPrintable(result.message));
        QVERIFY(!result.message.contains(QLatin1String("Secret")));
        // Allows 200 ms for a late connection; none may arrive.
        QVERIFY(!listener.waitForNewConnection(200));
    }

    // Only a confirmation number that is not blank makes a filing accepted. A number sent as a
    // JSON integer counts and is turned into text, so 987 gives "987", while two spaces count as
    // no number.
    void replyJudgement_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("text");
        QTest::newRow("number") << QByteArray(R"({"confirmationNumber":"ABC123"})") << true << "ABC123";
        QTest::newRow("integer number") << QByteArray(R"({"confirmationNumber":987})") << true << "987";
        QTest::newRow("blank number") << QByteArray(R"({"confirmationNumber":"  "})") << false
                                      << "without a confirmation number";
        QTest::newRow("errors") << QByteArray(R"({"errors":["Line 471 is missing"]})") << false
                                << "Line 471 is missing";
        QTest::newRow("not json") << QByteArray("<html>OK</html>") << false << "without a confirmation number";
    }

    void replyJudgement()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, accepted);
        QFETCH(QString, text);
        // The exchange is made up by hand as a successful HTTP 200, so that the body alone decides
        // the judgement.
        CServiceResult outcome;
        outcome.ok = true;
        outcome.httpStatus = 200;
        outcome.body = body;
        // With the last argument false the parser does not throw on bad input. The "<html>" row
        // therefore reaches judge() with a discarded value, and judge() must cope with it.
        outcome.reply = ojson::parse(body.constData(), body.constData() + body.size(), nullptr, false);
        auto const result = CT3FilingTransmitter::judge(outcome);
        QCOMPARE(result.accepted, accepted);
        // The expected text is sought in the confirmation number for an accepted row and in the
        // message for the others.
        QVERIFY2((accepted ? result.confirmationNumber : result.message).contains(text),
                 qPrintable(result.message));
    }

    void filingLogHasNoCredentials()
    {
        QString const log = m_dir.filePath(QString::fromLatin1(CT3FilingTransmitter::LogFileName));
        // Puts a user name and password into the URL, which is a way for a secret to reach the log
        // even though the request body is not logged.
        QString const url = CT3FilingTransmitter::filingUrl(
            m_services.baseUrl().replace(QLatin1String("http://"), QLatin1String("http://user:urlpw@")), 1);
        CT3FilingTransmitter::Result accepted;
        accepted.accepted = true;
        accepted.confirmationNumber = QStringLiteral("C-1");
        CT3FilingTransmitter::Result failed;
        failed.httpStatus = 422;
        // The line break would split the entry in two. The log is expected to write "first;
        // second", so that one filing stays one line.
        failed.message = QStringLiteral("first\nsecond");
        QDateTime const at(QDate(2026, 3, 2), QTime(10, 11, 12));
        QVERIFY(CT3FilingTransmitter::appendFilingLog(log, at, 1, url, accepted));
        // The second entry uses kind 3, which shows that the log names the kind (T3-RCA) and adds
        // to the file instead of replacing it.
        QVERIFY(CT3FilingTransmitter::appendFilingLog(log, at, 3, url, failed));
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<QByteArray> const lines = file.readAll().split('\n');
        // Two entries, each with a closing line break, split into three parts, the last of them
        // empty.
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith("2026-03-02 10:11:12 T3 http://127.0.0.1:"));
        QVERIFY(lines[0].endsWith("accepted confirmation=C-1"));
        QVERIFY(lines[1].contains(" T3-RCA ") && lines[1].endsWith("failed status=422 reason=first; second"));
        QVERIFY(!lines[0].contains("urlpw") && !lines[0].contains("user"));
    }

    void printStoresThePdfByteForByte()
    {
        // Neither "pdf" nor "new" exists yet, so the client has to make both, and the permissions
        // of both are checked below.
        QString const folder = m_dir.filePath(QStringLiteral("pdf/new"));
        auto const result = CPrintServiceClient::printReturnFile(
            m_services.baseUrl() + QStringLiteral("/api/v1/print"), returnFile(), QStringLiteral("all"), folder,
            QStringLiteral("Smith Family Trust"), 5000);
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(result.pdfPath, QDir(folder).absoluteFilePath(QStringLiteral("Smith Family Trust.pdf")));
        QFile pdf(result.pdfPath);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QCOMPARE(pdf.readAll(), StandinServices::samplePdf());
        // The printed return is its owner's only, and so are the folders made for it; a PDF that
        // others could read is replaced by a private one.
        QFileDevice::Permissions const ownerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner
            | QFileDevice::ReadUser | QFileDevice::WriteUser;
        // A folder also needs the execute right, without which its owner could not open the files
        // in it.
        QFileDevice::Permissions const ownerFolder = ownerFile | QFileDevice::ExeOwner | QFileDevice::ExeUser;
        QCOMPARE(pdf.permissions(), ownerFile);
        QCOMPARE(QFile::permissions(folder), ownerFolder);
        QCOMPARE(QFile::permissions(m_dir.filePath(QStringLiteral("pdf"))), ownerFolder);
        // Opens the stored PDF to the group and to others. Printing again under the same name must
        // bring the private rights back, which writing into the existing file would not do.
        QVERIFY(pdf.setPermissions(ownerFile | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QVERIFY(CPrintServiceClient::printReturnFile(m_services.baseUrl() + QStringLiteral("/api/v1/print"),
                                                     returnFile(), QStringLiteral("all"), folder,
                                                     QStringLiteral("Smith Family Trust"), 5000)
                    .ok);
        QCOMPARE(QFile::permissions(result.pdfPath), ownerFile);

        StandinRequest const *request = m_services.lastRequest(QStringLiteral("print"));
        QVERIFY(request && request->contractFaults.isEmpty());
        QList<StandinMultipartPart> parts;
        QVERIFY(StandinServices::parseMultipart(request->header("content-type"), request->body, parts));
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts[2].fileName, QStringLiteral("Smith Family Trust.d25"));
        QCOMPARE(parts[2].body, QByteArray("\x00\x01\x01\x00 return body", 17));
    }

    // The two ways in which the service answers but prints nothing.
    void printFailuresStoreNothing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("refused") << int(StandinServices::Mode::Refuse);
        QTest::newRow("server error") << int(StandinServices::Mode::ServerError);
    }

    void printFailuresStoreNothing()
    {
        QFETCH(int, mode);
        m_services.setPrintMode(StandinServices::Mode(mode));
        QString const folder = m_dir.filePath(QStringLiteral("pdf-failed"));
        auto const result = CPrintServiceClient::printReturnFile(
            m_services.baseUrl() + QStringLiteral("/api/v1/print"), returnFile(), QStringLiteral("all"), folder,
            QStringLiteral("x"), 5000);
        QVERIFY(!result.ok);
        QVERIFY(!result.message.isEmpty());
        // The result alone would not show a refusal's text saved under the PDF's name, so the file
        // is looked for as well.
        QVERIFY(!QFile::exists(QDir(folder).filePath(QStringLiteral("x.pdf"))));
    }

    // The name comes from free text and must not lead out of the folder: slashes, backslashes and
    // colons become underscores and dots at the start are dropped. "C:\Windows\x" gives
    // "C__Windows_x.pdf", with one underscore for the colon and one for the backslash. An empty
    // name gets a default, and an ending already there in capitals is not added again.
    void pdfNames_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Smith Trust 2025" << "Smith Trust 2025.pdf";
        QTest::newRow("path") << "../../etc/passwd" << "_.._etc_passwd.pdf";
        QTest::newRow("backslashes") << "C:\\Windows\\x" << "C__Windows_x.pdf";
        QTest::newRow("empty") << "" << "Tavrel2025.pdf";
        QTest::newRow("already pdf") << "a.PDF" << "a.PDF";
    }

    void pdfNames()
    {
        QFETCH(QString, base);
        QFETCH(QString, name);
        QCOMPARE(CPrintServiceClient::sanitizedPdfName(base), name);
    }

    // Follows one signature from the request over pending to completed, and ends with a refused
    // token. The steps depend on each other, because the later checks ask for the number that the
    // request returned.
    void signatureRequestAndStatus()
    {
        QString const pdf = m_dir.filePath(QStringLiteral("t183.pdf"));
        {
            // The inner block closes the file at its end, so the PDF is completely written before
            // the client reads it.
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(StandinServices::samplePdf());
        }
        // Different from the 4711 of init(), so the number below can only come from this setting.
        m_services.setSignatureRequestId(90210);
        auto const request = CSignaraClient::requestESignature(
            m_services.baseUrl(), QStringLiteral("tok-123"), pdf,
            {{"form", "T183"}, {"tax_year", "2025"}, {"signer_name", "Maple Trust Company"},
             {"signer_email", "trustee@maple.example"}},
            5000);
        QVERIFY2(request.ok, qPrintable(request.message));
        QCOMPARE(request.srId, qint64(90210));
        QVERIFY(m_services.lastRequest(QStringLiteral("esign"))->contractFaults.isEmpty());

        auto pending = CSignaraClient::checkESignatureStatus(m_services.baseUrl(), QStringLiteral("tok-123"),
                                                             QStringLiteral(" 90210 "), 5000);
        QVERIFY2(pending.ok, qPrintable(pending.message));
        QCOMPARE(pending.status, QStringLiteral("pending"));
        QVERIFY(!pending.completed);

        QDateTime const signedAt(QDate(2026, 3, 1), QTime(19, 5, 9), Qt::UTC);
        m_services.setSignatureCompletedAt(signedAt);
        auto const done = CSignaraClient::checkESignatureStatus(m_services.baseUrl(), QStringLiteral("tok-123"),
                                                                QStringLiteral("90210"), 5000);
        QVERIFY(done.completed);
        // The time has to survive the trip to text and back as the same moment in UTC.
        QCOMPARE(done.completedAtUtc, signedAt);

        // A wrong token is the service's refusal, shown as its reason.
        auto const refused = CSignaraClient::checkESignatureStatus(m_services.baseUrl(), QStringLiteral("other"),
                                                                   QStringLiteral("90210"), 5000);
        QVERIFY(!refused.ok);
        QVERIFY(refused.message.contains(QStringLiteral("bearer token")));
    }

    // Completed needs both the status and a readable time. Without the time the reply is still
    // valid but the signature does not count as completed, and without a status the reply itself
    // is not valid.
    void signatureStatusRules_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<QDateTime>("utc");
        QDateTime const t(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC);
        QTest::newRow("completed Z") << QByteArray(R"({"status":"completed","completed_at_utc":"2026-01-02T03:04:05Z"})")
                                     << true << true << t;
        // 22:04:05 on January 1 at five hours behind UTC is 03:04:05 on January 2 in UTC, the same
        // moment as in the row before.
        QTest::newRow("completed offset")
            << QByteArray(R"({"status":"completed","completed_at_utc":"2026-01-01T22:04:05-05:00"})") << true << true << t;
        // A time without a zone is taken as UTC and not as the computer's local time.
        QTest::newRow("completed no zone")
            << QByteArray(R"({"status":"completed","completed_at_utc":"2026-01-02T03:04:05"})") << true << true << t;
        QTest::newRow("completed without time") << QByteArray(R"({"status":"completed"})") << true << false << QDateTime();
        QTest::newRow("unreadable time")
            << QByteArray(R"({"status":"completed","completed_at_utc":"yesterday"})") << true << false << QDateTime();
        QTest::newRow("no status") << QByteArray(R"({"sr_id":1})") << false << false << QDateTime();
    }

    void signatureStatusRules()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, ok);
        QFETCH(bool, completed);
        QFETCH(QDateTime, utc);
        auto const result = CSignaraClient::judgeStatus(ojson::parse(reply.toStdString()));
        QCOMPARE(result.ok, ok);
        QCOMPARE(result.completed, completed);
        // The other rows have no expected time, so nothing is compared for them.
        if (completed)
            QCOMPARE(result.completedAtUtc, utc);
    }

    // An answer that the connection cut short of its Content-Length, or chunked without its last
    // chunk, fails every online call with the exchange's own reason, although what came of it
    // reads as the service's answer; a whole answer passes.
    void cutAnswersFailEveryCall_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("cut");
        QTest::addColumn<QString>("reason");
        // These names are read by call(), with one filing for each of the five return kinds. Ten
        // calls with three endings each give 30 rows.
        for (char const *call : {"filing 1", "filing 2", "filing 3", "filing 4", "filing 5", "esign", "esign-status",
                                 "filing-report", "slip-batch", "print"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, whole").arg(QLatin1String(call))))
                << call << int(StandinServices::Cut::None) << QString();
            QTest::newRow(qPrintable(QStringLiteral("%1, short of its length").arg(QLatin1String(call))))
                << call << int(StandinServices::Cut::ShortOfLength) << "bytes it announced";
            QTest::newRow(qPrintable(QStringLiteral("%1, chunked without its end").arg(QLatin1String(call))))
                << call << int(StandinServices::Cut::ChunkedWithoutEnd) << "ended before its last chunk";
        }
    }

    void cutAnswersFailEveryCall()
    {
        QFETCH(QString, call);
        QFETCH(int, cut);
        QFETCH(QString, reason);
        m_services.setCut(StandinServices::Cut(cut));
        auto const outcome = this->call(call, QStringLiteral("tok-123"));
        // Put back before the first check, because a failing check leaves the function at once and
        // init() does not reset the cut. The following rows would otherwise get cut answers too.
        m_services.setCut(StandinServices::Cut::None);
        // Exactly one request: a cut answer must not make the client send again, which for a
        // filing could mean filing twice.
        QCOMPARE(m_services.requests().size(), 1);
        QVERIFY2(m_services.requests().first().contractFaults.isEmpty(),
                 qPrintable(m_services.requests().first().contractFaults.join("; ")));
        // The whole answer is the control. It shows that the same call succeeds with nothing cut,
        // so the other rows fail because of the cut.
        if (reason.isNull()) {
            QVERIFY2(outcome.first, qPrintable(outcome.second));
            return;
        }
        QVERIFY(!outcome.first);
        QVERIFY2(outcome.second.contains(reason), qPrintable(outcome.second));
    }

    // A cut PDF never takes the place of the PDF printed before: whether the connection cut it
    // short or the service sent a document without its end, the earlier PDF stays as it was.
    void cutPdfLeavesTheEarlierPdf_data()
    {
        QTest::addColumn<int>("cut");
        QTest::addColumn<bool>("framedWhole"); // the cut document sent as a whole answer
        QTest::newRow("short of its length") << int(StandinServices::Cut::ShortOfLength) << false;
        QTest::newRow("chunked without its end") << int(StandinServices::Cut::ChunkedWithoutEnd) << false;
        QTest::newRow("a whole answer of a cut document") << int(StandinServices::Cut::None) << true;
    }

    void cutPdfLeavesTheEarlierPdf()
    {
        QFETCH(int, cut);
        QFETCH(bool, framedWhole);
        QString const folder = m_dir.filePath(QStringLiteral("pdf-kept"));
        // Prints a whole PDF first, so that there is something to lose; the second print uses the
        // same folder and name.
        auto const first = CPrintServiceClient::printReturnFile(m_services.baseUrl() + QStringLiteral("/api/v1/print"),
                                                                returnFile(), QStringLiteral("all"), folder,
                                                                QStringLiteral("Kept"), 5000);
        QVERIFY2(first.ok, qPrintable(first.message));

        CPrintServiceClient::Result second;
        if (framedWhole) {
            // The first third of the document, announced as all of it.
            LocalHttpServer server;
            QVERIFY(server.isListening());
            QByteArray const pdf = StandinServices::samplePdf();
            // The length announced is that of the shortened document, so the exchange itself is
            // complete and only a look at the PDF can find the missing end.
            server.setReply(200, pdf.left(pdf.size() / 3), "application/pdf");
            second = CPrintServiceClient::printReturnFile(QString::fromLatin1(server.url("/api/v1/print")),
                                                          returnFile(), QStringLiteral("all"), folder,
                                                          QStringLiteral("Kept"), 5000);
            QVERIFY2(second.message.contains(QStringLiteral("incomplete PDF")), qPrintable(second.message));
        } else {
            m_services.setCut(StandinServices::Cut(cut));
            second = CPrintServiceClient::printReturnFile(m_services.baseUrl() + QStringLiteral("/api/v1/print"),
                                                          returnFile(), QStringLiteral("all"), folder,
                                                          QStringLiteral("Kept"), 5000);
            // Put back before the checks below, one of which could otherwise end the function with
            // the cut still in force.
            m_services.setCut(StandinServices::Cut::None);
        }
        QVERIFY(!second.ok);
        QFile pdf(first.pdfPath);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // Byte for byte the first PDF, which rules out a partly overwritten file as well as a
        // missing one.
        QCOMPARE(pdf.readAll(), StandinServices::samplePdf());
        // No other file may remain either, such as a partial download under a temporary name.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"Kept.pdf"});
    }

    // A refusal that quotes the token back (as Signara and Wexrow do) gives a reason with the token
    // masked, for every call that carries one.
    void tokenQuotedBackIsMasked_data()
    {
        QTest::addColumn<QString>("call");
        // The calls that pass a token to their service. In call() the filings and the print leave
        // the token unused.
        for (char const *call : {"esign", "esign-status", "filing-report", "slip-batch"})
            QTest::newRow(call) << call;
    }

    void tokenQuotedBackIsMasked()
    {
        QFETCH(QString, call);
        QString const wrong = QStringLiteral("Wr0ng-Token-123");
        auto const outcome = this->call(call, wrong);
        QVERIFY(!outcome.first);
        // The reason stays readable, with asterisks just where the token was.
        QVERIFY2(outcome.second.contains(QStringLiteral("bearer token: Bearer ********")), qPrintable(outcome.second));
        // Looks for the beginning of the token only, so a token masked in part would fail too.
        QVERIFY2(!outcome.second.contains(QStringLiteral("Wr0ng")), qPrintable(outcome.second));
    }

    void slipBatch()
    {
        ojson const batch = slipBatchBody();
        // The accepted batch has to bring back the number that the service gave it.
        auto const sent = CWexrowClient::sendSlipBatch(m_services.baseUrl(), QStringLiteral("tok-123"), batch, 5000);
        QVERIFY2(sent.ok, qPrintable(sent.message));
        QCOMPARE(sent.batchId, QStringLiteral("WX-1"));

        // Set in the middle of the test so that the same batch and token go out twice and only the
        // service's answer differs.
        m_services.setWexrowMode(StandinServices::Mode::Refuse);
        auto const refused = CWexrowClient::sendSlipBatch(m_services.baseUrl(), QStringLiteral("tok-123"), batch, 5000);
        QVERIFY(!refused.ok);
        // The user is to see the service's own words, not just that the batch failed.
        QVERIFY(refused.message.contains(QStringLiteral("The batch was refused.")));
    }
};

// The class is defined in this source file and not in a header, so the moc output has to be
// included below for its slots to be found.
QTEST_MAIN(TestOnlineServices)
#include "tst_onlineservices.moc"
