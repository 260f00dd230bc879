// Every online call against a loopback server that answers the call with each kind of failure,
// most of them with the body of a success: none of them counts as done, and nothing is recorded
// as filed, printed, requested, signed, reported or sent.
#include "../support/LocalHttpServer.h"
#include "../support/ProgramStart.h"
#include "../support/RefusingPort.h"
#include "FileableReturn.h"
#include "filing/T3FilingRun.h"
#include "services/PrintServiceClient.h"
#include "services/SignaraClient.h"
#include "services/T183ESignature.h"
#include "services/WexrowClient.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <nlohmann/json.hpp>

using ojson = nlohmann::ordered_json;

namespace {

// The path of each call at the server, and the body with which it would succeed.
struct Call
{
    // Becomes the first half of the row name, so "print" gives rows such as "print, 204".
    char const *name;
    // Compared with the whole request target for equality, so a call that adds a query string to
    // this path would not match.
    QByteArray path;
    // Several failing answers reuse this body on purpose: a client that looks at the body and not
    // at the status or length would take them for a success.
    QByteArray successBody;
    QByteArray contentType;
};

// A small document with its header and its %%EOF end. It is both the print service's good answer
// and the file handed over for signature.
QByteArray samplePdf()
{
    return QByteArray("%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n");
}

// The position in this list is the call number of a row, and the switch in the test selects its
// case by it: 0 is the filing, 5 the slip batch. A new entry or another order needs the same
// change there. The list is a static local, so references to its entries stay valid while the
// handler uses them.
QList<Call> const &calls()
{
    static QList<Call> const all = {
        {"filing", "/ebci/eftr/api/2026/efile/t3", R"({"confirmationNumber":"T3CONF-77","status":"ACCEPTED"})",
         "application/json"},
        {"print", "/print", samplePdf(), "application/pdf"},
        {"signature request", "/api/v1/esign/requests", R"({"sr_id":77,"status":"pending"})", "application/json"},
        {"signature status", "/api/v1/esign/status",
         R"({"sr_id":77,"status":"completed","completed_at_utc":"2026-03-01T10:00:00Z"})", "application/json"},
        {"filing report", "/api/v1/filing-reports", R"({"status":"received"})", "application/json"},
        {"slip batch", "/api/v1/slips/batch/create", R"({"status":"accepted","batch_id":"WX-1"})",
         "application/json"},
    };
    return all;
}

// The values index the kinds[] names in the data function, and Oversized is the end of its loop. A
// kind added after Oversized would not be tested, and one added elsewhere needs its name at the
// same place.
enum class Kind { Refused, TimeOut, Redirect, NoContent, NotModified, ClientError, ServerError, Tls, NotJson,
                  NoSuccessKeys, Cut, Oversized };

// The answer of a kind to a call.
LocalHttpServer::Reply answerOf(Kind kind, Call const &call)
{
    // The reply starts out as the successful one and each case changes just what makes it fail, so
    // 302, 400 and 500 still carry the success body.
    LocalHttpServer::Reply reply;
    reply.contentType = call.contentType;
    reply.body = call.successBody;
    auto status = [&reply](int code) {
        reply.status = code;
        reply.reason = LocalHttpServer::reasonPhrase(code);
    };
    switch (kind) {
    // The server takes the request and says nothing, so the client's own time limit has to end the
    // call.
    case Kind::TimeOut: reply.silent = true; break;
    case Kind::Redirect:
        status(302);
        // The target lies outside the loopback server, under a name reserved for examples, so
        // following it could not lead to a valid answer.
        reply.headers.append({"Location", "https://elsewhere.example" + call.path});
        break;
    // HTTP allows no body with 204 or 304, so both drop the success body.
    case Kind::NoContent: status(204); reply.body.clear(); break;
    case Kind::NotModified: status(304); reply.body.clear(); break;
    case Kind::ClientError: status(400); break;
    case Kind::ServerError: status(500); break;
    case Kind::NotJson:
        reply.contentType = "text/html";
        // The text holds the words a success would hold, so searching the body for them instead of
        // parsing it would be fooled.
        reply.body = "<html><body>Accepted. confirmationNumber T3CONF-77 sr_id 77</body></html>";
        break;
    case Kind::NoSuccessKeys:
        reply.contentType = "application/json";
        reply.body = R"({"result":"ok","id":77})";
        break;
    // Announces 200 bytes more than are sent: the 21 bytes of {"status":"received"} go out with a
    // length of 221.
    case Kind::Cut: reply.declaredLength = reply.body.size() + 200; break;
    // Announces 536,870,912 bytes in front of a small body. The test expects the message to speak
    // of the size, not of a cut answer.
    case Kind::Oversized: reply.declaredLength = qint64(512) * 1024 * 1024; break;
    // These two fail before any HTTP answer. The test makes them by the port and scheme it calls,
    // so the reply stays unchanged here.
    case Kind::Refused:
    case Kind::Tls: break;
    }
    return reply;
}

} // namespace

// One data-driven test in which a row is a pair of call and kind. Each row builds its own servers,
// document and services, makes one call through the program's own classes, checks that call's
// records in the switch, and then applies the checks common to all calls.
class TestOnlineReplies : public QObject
{
    Q_OBJECT

private:
    // Shared by all rows, so file and folder names carry the call and kind numbers to keep one
    // row's output out of another's checks.
    QTemporaryDir m_dir;

    QString path(QString const &name) const { return m_dir.filePath(name); }

private slots:
    // Qt Test runs this once before the rows; if a check fails here, the rows are not run.
    void initTestCase()
    {
        buildCalculatesMandatoryForms();
        QVERIFY(m_dir.isValid());
    }

    // Crosses the 6 calls with the 12 kinds, which gives 72 rows.
    void noSuccessWithoutAValidAnswer_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<int>("kind");
        static char const *const kinds[] = {"refused", "time-out", "302 with a success body", "204", "304",
                                            "400 with a success body", "500 with a success body", "TLS error",
                                            "HTML 200", "JSON without the success keys", "cut body",
                                            "oversized body"};
        for (int c = 0; c < calls().size(); ++c)
            for (int k = 0; k <= int(Kind::Oversized); ++k)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(calls()[c].name),
                                                                      QLatin1String(kinds[k]))))
                    << c << k;
    }

    void noSuccessWithoutAValidAnswer()
    {
        QFETCH(int, call);
        QFETCH(int, kind);
        Call const &tested = calls()[call];

        LocalHttpServer server;
        QVERIFY(server.isListening());
        // Every other call answers as it should: a signature request prints first.
        server.setHandler([&](LocalHttpServer::Request const &request) {
            // Gives the success body to a path that belongs to another call. Without this a
            // signature request would already fail at its print step, and its own answer would go
            // untested.
            for (Call const &other : calls()) {
                if (request.target == other.path && other.path != tested.path) {
                    LocalHttpServer::Reply good;
                    good.contentType = other.contentType;
                    good.body = other.successBody;
                    return good;
                }
            }
            // The handler holds references to kind and tested; both are declared before the server
            // and so outlive it.
            return answerOf(Kind(kind), tested);
        });
        // A TLS handshake with a server that answers in plain text fails at once.
        QTcpServer plainText;
        // Port 0 lets the system pick a free port, which serverPort() then reports.
        QVERIFY(plainText.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&plainText, &QTcpServer::newConnection, &plainText, [&plainText] {
            while (QTcpSocket *socket = plainText.nextPendingConnection()) {
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
                socket->disconnectFromHost();
            }
        });
        RefusingPort const refusing;
        QVERIFY(refusing.isHeld());
        // The port alone decides who is reached: one that refuses, one that speaks plain text to a
        // TLS client, or the scripted server.
        quint16 const port = Kind(kind) == Kind::Refused ? refusing.port()
                             : Kind(kind) == Kind::Tls   ? plainText.serverPort()
                                                         : server.port();
        QString const base = QStringLiteral("%1://127.0.0.1:%2")
                                 .arg(Kind(kind) == Kind::Tls ? QStringLiteral("https") : QStringLiteral("http"))
                                 .arg(port);
        // A silent server is given up after 300 ms. The other kinds get 5 seconds, so that a slow
        // computer does not turn them into time-outs.
        int const timeoutMs = Kind(kind) == Kind::TimeOut ? 300 : 5000;

        IndividualTaxData document;
        makeFileableReturn(document);
        QString const returnFile = path(QStringLiteral("reply-%1-%2.d25").arg(call).arg(kind));
        CString saveMessage;
        QCOMPARE(document.SaveReturnFile(returnFile, saveMessage), 0);
        QString const pdfFolder = path(QStringLiteral("pdf-%1-%2").arg(call).arg(kind));

        CT183ESignature::Services services;
        services.printServiceUrl = base + QStringLiteral("/print");
        services.pdfFolder = pdfFolder;
        services.signaraUrl = base;
        services.signaraToken = QStringLiteral("signara-token");
        services.timeoutMs = timeoutMs;

        QString message;
        // Starts as true, so a case that forgot to store its outcome would fail the common check
        // below.
        bool done = true;
        TaxData_T183Trust *t183 = document.GetT183();
        TaxData_T3Ret *t3 = document.GetT3Ret();
        switch (call) {
        case 0: {
            CT3FilingRun::Options options;
            options.filingHost = base;
            options.credentials.transmitterNumber = CString("T1234");
            options.credentials.passwordId = CString("Transmitter-Pw-1");
            options.credentials.preparerNumber = CString("P5678");
            options.credentials.preparerPassword = CString("Preparer-Pw-2");
            options.timeoutMs = timeoutMs;
            bool saved = false;
            // Would report a successful save, and so shows whether record() asks for one after a
            // failed filing.
            options.save = [&saved](QString &) { return saved = true; };
            CT3FilingRun run(document, options);
            QVERIFY2(run.checkReady(message), qPrintable(message));
            QVERIFY(run.buildRequest(message));
            CT3FilingTransmitter::Result const result = run.transmit();
            done = result.accepted;
            message = result.message;
            // Recording a failed filing is itself expected to succeed: it leaves the status and
            // confirmation code alone, saves nothing, and the report made afterwards says
            // "rejected".
            QVERIFY(run.record(message));
            QVERIFY(!saved);
            QVERIFY(t3->fld_ws_FileStatus.m_value != 1);
            QVERIFY(!t3->fld_ws_ConfirmCode.m_value.m_str.contains(QStringLiteral("T3CONF")));
            QCOMPARE(run.filingReport()["status"].get<std::string>(), std::string("rejected"));
            break;
        }
        case 1: {
            CPrintServiceClient::Result const printed = CPrintServiceClient::printReturnFile(
                services.printServiceUrl, returnFile, QStringLiteral("all"), pdfFolder, QStringLiteral("Maple"),
                timeoutMs);
            done = printed.ok;
            message = printed.message;
            QVERIFY(printed.pdfPath.isEmpty());
            // A folder that was never made lists no files either, so this holds whether or not the
            // client created it.
            QVERIFY(QDir(pdfFolder).entryList(QDir::Files).isEmpty());
            break;
        }
        case 2: {
            QString const pdf = path(QStringLiteral("t183-%1-%2.pdf").arg(call).arg(kind));
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(samplePdf()) > 0);
            file.close();
            done = CT183ESignature::sendForSignature(document, pdf, QStringLiteral("trustee@maple.example"), services,
                                                     message);
            QVERIFY(CT183ESignature::requestId(document).isEmpty());
            break;
        }
        case 3: {
            // A status check needs an earlier request, so its number is planted here; 77 is also
            // the sr_id in the success body.
            t183->fld_ws_ESignedReturnReqID.m_value = CString("77");
            // Kept for comparison, because a failed check must leave the signing date as it was,
            // not merely avoid the served one.
            QDateTime const signedBefore = t183->fld_ws_ESignedDate.m_value;
            done = CT183ESignature::checkESignatureStatus(document, services, message);
            QCOMPARE(t183->fld_ws_bESigned.m_value, 0);
            QCOMPARE(t183->fld_ws_ESignedDate.m_value, signedBefore);
            break;
        }
        case 4:
            done = CSignaraClient::reportFiling(base, services.signaraToken,
                                                ojson{{"trust_account", "T12345678"}, {"status", "accepted"}},
                                                timeoutMs, message);
            break;
        case 5: {
            CWexrowClient::Result const sent = CWexrowClient::sendSlipBatch(
                base, QStringLiteral("wexrow-token"), ojson{{"tax_year", "2025"}}, timeoutMs);
            done = sent.ok;
            message = sent.message;
            QVERIFY(sent.batchId.isEmpty());
            break;
        }
        }
        QVERIFY(!done);
        QVERIFY(!message.trimmed().isEmpty());
        if (Kind(kind) == Kind::Oversized)
            QVERIFY2(message.contains(QStringLiteral("larger than")), qPrintable(message));
        // Shows that the call got as far as the server, so the failure comes from the answer and
        // not from a step before sending.
        if (Kind(kind) != Kind::Refused && Kind(kind) != Kind::Tls)
            QVERIFY(!server.requests().isEmpty());
    }
};

TAVREL_TEST_MAIN(TestOnlineReplies)
#include "tst_onlinereplies.moc"
