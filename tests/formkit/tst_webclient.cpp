#include "QWebClient.h"

#include "../support/LocalHttpServer.h"
#include "../support/RefusingPort.h"

#include <QBuffer>
#include <QDataStream>
#include <QLineEdit>
#include <QPushButton>
#include <QSslKey>
#include <QSslSocket>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

namespace {

struct Part
{
    QByteArray headers;
    QByteArray body;
};

QByteArray boundaryOf(QByteArray const &contentType)
{
    int const at = contentType.indexOf("boundary=");
    if (at < 0)
        return QByteArray();
    QByteArray boundary = contentType.mid(at + 9).trimmed();
    if (boundary.startsWith('"') && boundary.endsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    return boundary;
}

// The parts of a multipart body between "--boundary" lines.
QList<Part> partsOf(QByteArray const &body, QByteArray const &boundary)
{
    QList<Part> parts;
    QByteArray const delimiter = "--" + boundary;
    int at = body.indexOf(delimiter);
    while (at >= 0) {
        int const start = at + delimiter.size();
        if (body.mid(start, 2) == "--")
            break; // closing delimiter
        int const next = body.indexOf("\r\n" + delimiter, start);
        if (next < 0)
            break;
        QByteArray const chunk = body.mid(start + 2, next - start - 2); // after the CRLF of the line
        int const split = chunk.indexOf("\r\n\r\n");
        parts.append({chunk.left(split), chunk.mid(split + 4)});
        at = next + 2;
    }
    return parts;
}

QByteArray sampleDocument()
{
    // Every byte value, a zero byte and CR/LF pairs among them, as a PDF holds them.
    QByteArray bytes("%PDF-1.4\r\n");
    for (int i = 0; i < 3000; ++i)
        bytes += char((i * 31 + 7) & 0xff);
    bytes += QByteArray("\0\r\n%%EOF\n", 9);
    return bytes;
}

// Accepts TLS connections on 127.0.0.1 with a self-signed certificate (no
// client trusts it) and records whatever arrives decrypted.
class SelfSignedTlsServer : public QTcpServer
{
public:
    SelfSignedTlsServer(QSslCertificate const &certificate, QSslKey const &key)
        : m_certificate(certificate)
        , m_key(key)
    {
        listen(QHostAddress::LocalHost, 0);
    }

    QByteArray received;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        QObject::connect(socket, &QSslSocket::readyRead, socket, [this, socket] { received += socket->readAll(); });
        socket->startServerEncryption();
    }

private:
    QSslCertificate m_certificate;
    QSslKey m_key;
};

} // namespace

class TestWebClient : public QObject
{
    Q_OBJECT

private slots:
    void urlEncodedBodyInInsertionOrder()
    {
        LocalHttpServer server;
        QVERIFY(server.isListening());
        server.setReply(200, "{\"status\":\"ok\"}", "application/json");

        QWebClient client(server.url("/api/v1/check?x=1").constData(), false);
        client.addQueryItem("trust", "Smith Family Trust");
        client.addQueryItem("amount", "1+2=3&4");
        client.addQueryItem("city", "Montr\xe9"
                                    "al");
        QString reply;
        QVERIFY(client.post(reply));
        QCOMPARE(reply, QString("{\"status\":\"ok\"}"));
        QCOMPARE(client.httpStatus(), 200);
        QVERIFY(client.errorString().isEmpty());

        QCOMPARE(server.requests().size(), 1);
        LocalHttpServer::Request const &request = server.requests()[0];
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.target, QByteArray("/api/v1/check?x=1"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        // Blanks as %20, and "+", "=" and "&" inside a value encoded so that
        // the server reads the value back unchanged; Latin-1 text as UTF-8.
        QCOMPARE(request.body,
                 QByteArray("trust=Smith%20Family%20Trust&amount=1%2B2%3D3%264&city=Montr%C3%A9al"));
        QVERIFY(!request.hasHeader("Authorization"));
        QVERIFY(!request.hasHeader("Accept") || request.header("Accept") != "application/json");
    }

    void multipartPartsAndEscapedNames()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A folder name outside Latin-1, as a trust's name can give.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("\u0141\u00f3d\u017a")));
        QString const path = dir.filePath(QStringLiteral("\u0141\u00f3d\u017a/return.d25"));
        QByteArray const content("line one\r\n--boundary-lookalike\r\nContent-Disposition: form-data; name=\"x\"\r\n");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }

        LocalHttpServer server;
        QVERIFY(server.isListening());
        server.setReply(200, "uploaded");

        QByteArray const pathBytes = QFile::encodeName(path);
        QWebClient client(server.url("/upload").constData(), pathBytes.constData(),
                          "my \"return\".d25\r\nX-Injected: 1", "file");
        client.addQueryItem("kind", "T3");
        client.addQueryItem("na\"me\r\nX-Injected: 1", "v\"alue\r\n");
        QString reply;
        QVERIFY(client.post(reply));
        QCOMPARE(reply, QString("uploaded"));

        // A second client chooses another boundary.
        QWebClient other(server.url("/upload").constData(), true);
        other.addQueryItem("kind", "T3");
        QVERIFY(other.post(reply));

        QCOMPARE(server.requests().size(), 2);
        LocalHttpServer::Request const &request = server.requests()[0];
        QByteArray const contentType = request.header("Content-Type");
        QVERIFY2(contentType.startsWith("multipart/form-data"), contentType.constData());
        QByteArray const boundary = boundaryOf(contentType);
        QVERIFY(boundary.startsWith("----WebKitFormBoundary"));
        QVERIFY(boundary.size() > int(qstrlen("----WebKitFormBoundary")));
        QVERIFY(boundary != boundaryOf(server.requests()[1].header("Content-Type")));
        QVERIFY(!request.raw.contains("\r\nX-Injected"));

        QList<Part> const parts = partsOf(request.body, boundary);
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts[0].headers, QByteArray("Content-Disposition: form-data; name=\"kind\""));
        QCOMPARE(parts[0].body, QByteArray("T3"));
        QCOMPARE(parts[1].headers,
                 QByteArray("Content-Disposition: form-data; name=\"na%22me%0D%0AX-Injected: 1\""));
        QCOMPARE(parts[1].body, QByteArray("v\"alue\r\n")); // a value is content, sent as given
        QCOMPARE(parts[2].headers, QByteArray("Content-Disposition: form-data; name=\"file\"; "
                                              "filename=\"my %22return%22.d25%0D%0AX-Injected: 1\""));
        QCOMPARE(parts[2].body, content);

        QList<Part> const otherParts =
            partsOf(server.requests()[1].body, boundaryOf(server.requests()[1].header("Content-Type")));
        QCOMPARE(otherParts.size(), 1); // no file part without an upload path
    }

    void authorizationHeaders_data()
    {
        QTest::addColumn<QByteArray>("credential");
        QTest::addColumn<QByteArray>("scheme");
        QTest::addColumn<bool>("basicShortcut"); // post(reply, credential)
        QTest::addColumn<QByteArray>("expected"); // null: no Authorization, no Accept

        QByteArray const none;
        QTest::newRow("neither") << none << none << false << none;
        QTest::newRow("credential only") << QByteArray("abc") << none << false << none;
        QTest::newRow("scheme only") << none << QByteArray("Basic") << false << none;
        QTest::newRow("empty credential") << QByteArray("") << QByteArray("Basic") << false << none;
        QTest::newRow("basic") << QByteArray("dXNlcjpwdw==") << QByteArray("Basic") << false
                               << QByteArray("Basic dXNlcjpwdw==");
        QTest::newRow("bearer") << QByteArray("eyJ.token.x") << QByteArray("Bearer") << false
                                << QByteArray("Bearer eyJ.token.x");
        QTest::newRow("two-argument form, credential as given")
            << QByteArray("user:pw") << none << true << QByteArray("Basic user:pw");
        QTest::newRow("two-argument form, none") << none << none << true << none;
    }

    void authorizationHeaders()
    {
        QFETCH(QByteArray, credential);
        QFETCH(QByteArray, scheme);
        QFETCH(bool, basicShortcut);
        QFETCH(QByteArray, expected);

        LocalHttpServer server;
        QVERIFY(server.isListening());
        QWebClient client(server.url().constData(), false);
        client.addQueryItem("a", "1");
        char const *cred = credential.isNull() ? nullptr : credential.constData();
        QString reply;
        bool const ok = basicShortcut
                            ? client.post(reply, cred)
                            : client.post(reply, cred, scheme.isNull() ? nullptr : scheme.constData());
        QVERIFY2(ok, qPrintable(client.errorString()));

        QCOMPARE(server.requests().size(), 1);
        LocalHttpServer::Request const &request = server.requests()[0];
        if (expected.isNull()) {
            QVERIFY(!request.hasHeader("Authorization"));
            QVERIFY(request.header("Accept") != "application/json");
        } else {
            QCOMPARE(request.header("Authorization"), expected);
            QCOMPARE(request.header("Accept"), QByteArray("application/json"));
        }
    }

    void soapPostHeaders_data()
    {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("authorization"); // null: none
        QTest::addColumn<bool>("acceptJson");

        QByteArray const none;
        QTest::newRow("no user") << none << QByteArray("secret") << none << false;
        QTest::newRow("bearer selector in capitals")
            << QByteArray("AUTHORIZATION_BEARER") << QByteArray("tok-123") << QByteArray("Bearer tok-123") << true;
        QTest::newRow("bearer selector without token") << QByteArray("authorization_bearer") << none << none << true;
        QTest::newRow("user and password")
            << QByteArray("user") << QByteArray("pass") << "Basic " + QByteArray("user:pass").toBase64() << false;
        QTest::newRow("user without password")
            << QByteArray("user") << none << "Basic " + QByteArray("user:").toBase64() << false;
        // User name in Latin-1, password in UTF-8: both sent as UTF-8 bytes.
        QTest::newRow("accented letters")
            << QByteArray("Jos\xe9") << QByteArray("p\xc3\xa4ss")
            << "Basic " + QByteArray("Jos\xc3\xa9:p\xc3\xa4ss").toBase64() << false;
    }

    void soapPostHeaders()
    {
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, authorization);
        QFETCH(bool, acceptJson);

        LocalHttpServer server;
        QVERIFY(server.isListening());
        QByteArray const replyBody("<ok/>\0tail", 10);
        server.setReply(200, replyBody, "text/xml");

        QWebClient client(server.url("/soap").constData(), false);
        QByteArray const body("<Envelope>\xc3\xa9</Envelope>");
        std::string reply;
        int const result = client.postSoapXML(body, "text/xml; charset=utf-8",
                                              user.isNull() ? nullptr : user.constData(),
                                              password.isNull() ? nullptr : password.constData(), reply);
        QCOMPARE(result, 1);
        QCOMPARE(QByteArray::fromStdString(reply), replyBody); // every byte, the zero byte too

        QCOMPARE(server.requests().size(), 1);
        LocalHttpServer::Request const &request = server.requests()[0];
        QCOMPARE(request.body, body);
        QCOMPARE(request.header("Content-Type"), QByteArray("text/xml; charset=utf-8"));
        QCOMPARE(request.header("Content-Length"), QByteArray::number(body.size()));
        QCOMPARE(request.header("SOAPAction"), QByteArray("ucgrvbd"));
        QCOMPARE(request.header("Authorization"), authorization);
        QCOMPARE(request.header("Accept") == "application/json", acceptJson);
    }

    void replyTextEndsAtZeroByte()
    {
        LocalHttpServer server;
        QVERIFY(server.isListening());
        server.setReply(200, QByteArray("caf\xc3\xa9\0junk", 10));
        QWebClient client(server.url().constData(), false);
        QString reply;
        QVERIFY(client.post(reply));
        QCOMPARE(reply, QString::fromUtf8("caf\xc3\xa9"));
    }

    void failuresReported_data()
    {
        QTest::addColumn<bool>("refused"); // else the server answers 500
        QTest::addColumn<QString>("operation");

        for (QString const op : {"post", "soap", "download"}) {
            QTest::newRow(qPrintable("500, " + op)) << false << op;
            QTest::newRow(qPrintable("refused, " + op)) << true << op;
        }
    }

    void failuresReported()
    {
        QFETCH(bool, refused);
        QFETCH(QString, operation);

        LocalHttpServer server;
        QVERIFY(server.isListening());
        server.setReply(500, "{\"error\":\"database down\"}", "application/json");
        RefusingPort const refusing;
        QVERIFY(refusing.isHeld());
        QByteArray const url = refused ? (refusing.url() + QLatin1Char('/')).toLatin1() : server.url("/api");

        QWebClient client(url.constData(), false);
        client.addQueryItem("a", "1");
        bool ok = true;
        QByteArray body;
        if (operation == "post") {
            QString reply;
            ok = client.post(reply);
            body = reply.toUtf8();
        } else if (operation == "soap") {
            std::string reply;
            ok = client.postSoapXML(QByteArray("<x/>"), "text/xml", nullptr, nullptr, reply) == 1;
            body = QByteArray::fromStdString(reply);
        } else {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QDataStream stream(&buffer);
            int const result = client.postAndExpectFileDownload(&stream);
            QCOMPARE(result, int(QWebClient::DownloadFailed));
            ok = result == QWebClient::DownloadOk;
            QVERIFY(buffer.data().isEmpty()); // an error page never becomes the document
            body = client.replyBody();
        }

        QVERIFY(!ok);
        QVERIFY(!client.errorString().isEmpty());
        if (refused) {
            QCOMPARE(client.httpStatus(), 0);
            QCOMPARE(client.networkError(), QNetworkReply::ConnectionRefusedError);
            QVERIFY(body.isEmpty());
        } else {
            QCOMPARE(client.httpStatus(), 500);
            QVERIFY(client.networkError() != QNetworkReply::NoError);
            QCOMPARE(body, QByteArray("{\"error\":\"database down\"}")); // the error body stays readable
        }
    }

    // Only a 2xx answer succeeds, and only a body within the client's limit is taken; the limit
    // holds whether the server announces the size or not.
    void answerClasses_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("location");
        QTest::addColumn<int>("bodySize");
        QTest::addColumn<qint64>("declaredLength"); // -1: the body's size
        QTest::addColumn<bool>("sendLength");
        QTest::addColumn<qint64>("limit"); // 0: the default
        QTest::addColumn<QString>("failure"); // empty: success

        QTest::newRow("200") << 200 << QByteArray() << 40 << qint64(-1) << true << qint64(0) << QString();
        QTest::newRow("204") << 204 << QByteArray() << 0 << qint64(-1) << true << qint64(0) << QString();
        QTest::newRow("302 with a body") << 302 << QByteArray("https://elsewhere.example/api") << 40 << qint64(-1)
                                         << true << qint64(0) << "not followed";
        QTest::newRow("301") << 301 << QByteArray("/moved") << 40 << qint64(-1) << true << qint64(0) << "not followed";
        QTest::newRow("304") << 304 << QByteArray() << 0 << qint64(-1) << true << qint64(0) << "304";
        QTest::newRow("announces 600 MB") << 200 << QByteArray() << 40 << qint64(600) * 1024 * 1024 << true
                                          << qint64(0) << "larger than 16 MB";
        QTest::newRow("brings more than the limit") << 200 << QByteArray() << 200 * 1024 << qint64(-1) << false
                                                    << qint64(64 * 1024) << "larger than 64 kB";
        QTest::newRow("exactly the limit") << 200 << QByteArray() << 64 * 1024 << qint64(-1) << false
                                           << qint64(64 * 1024) << QString();
        QTest::newRow("cut short") << 200 << QByteArray() << 40 << qint64(4000) << true << qint64(0)
                                   << "ended after 40 of the 4000 bytes it announced";
    }

    void answerClasses()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, location);
        QFETCH(int, bodySize);
        QFETCH(qint64, declaredLength);
        QFETCH(bool, sendLength);
        QFETCH(qint64, limit);
        QFETCH(QString, failure);

        LocalHttpServer server;
        QVERIFY(server.isListening());
        LocalHttpServer::Reply answer;
        answer.status = status;
        answer.reason = LocalHttpServer::reasonPhrase(status);
        answer.contentType = "application/json";
        answer.body = QByteArray(bodySize, 'x');
        if (bodySize >= 2) {
            answer.body[0] = '"';
            answer.body[bodySize - 1] = '"';
        }
        answer.declaredLength = declaredLength;
        answer.sendLength = sendLength;
        if (!location.isEmpty())
            answer.headers.append({"Location", location});
        server.setReply(answer);

        QWebClient client(server.url("/api").constData(), false);
        QCOMPARE(client.maxReplySize(), qint64(QWebClient::DefaultMaxReplyBytes));
        client.setMaxReplySize(limit);
        client.setTimeout(5000);
        std::string reply;
        bool const ok = client.postSoapXML(QByteArray("{}"), "application/json", nullptr, nullptr, reply) == 1;
        QCOMPARE(client.httpStatus(), status);
        if (failure.isNull()) {
            QVERIFY2(ok, qPrintable(client.errorString()));
            QCOMPARE(reply.size(), size_t(bodySize));
            QVERIFY(client.errorString().isEmpty());
            return;
        }
        QVERIFY(!ok);
        QVERIFY2(client.errorString().contains(failure), qPrintable(client.errorString()));
        QVERIFY(client.networkError() != QNetworkReply::NoError);
        if (failure.startsWith(QLatin1String("larger")))
            QVERIFY(client.replyBody().isEmpty());
    }

    // An answer is whole only as its framing says: all the bytes of its Content-Length and no more,
    // or chunks up to the last one. Anything else fails for each operation, with its own text, and
    // nothing reaches the download's stream: the server closes the connection right after its
    // bytes, as a connection that breaks does.
    void cutAnswers_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<qint64>("declaredLength"); // -1: the body's size
        QTest::addColumn<int>("chunkSize");         // 0: not chunked
        QTest::addColumn<bool>("lastChunk");
        QTest::addColumn<QString>("failure");       // null: success

        int const size = sampleDocument().size();
        for (QString const op : {"post", "soap", "download"}) {
            QTest::newRow(qPrintable("whole, " + op)) << op << qint64(-1) << 0 << true << QString();
            QTest::newRow(qPrintable("chunked, " + op)) << op << qint64(-1) << 1000 << true << QString();
            QTest::newRow(qPrintable("cut short of its length, " + op))
                << op << qint64(size) * 3 << 0 << true
                << QStringLiteral("ended after %1 of the %2 bytes it announced").arg(size).arg(size * 3);
            QTest::newRow(qPrintable("longer than its length, " + op))
                << op << qint64(size - 5) << 0 << true
                << QStringLiteral("longer than the %1 bytes it announced").arg(size - 5);
            QTest::newRow(qPrintable("chunked without its end, " + op))
                << op << qint64(-1) << 1000 << false << QStringLiteral("ended before its last chunk");
        }
    }

    void cutAnswers()
    {
        QFETCH(QString, operation);
        QFETCH(qint64, declaredLength);
        QFETCH(int, chunkSize);
        QFETCH(bool, lastChunk);
        QFETCH(QString, failure);

        LocalHttpServer server;
        QVERIFY(server.isListening());
        LocalHttpServer::Reply answer;
        // A body that reads as a whole document (and whole JSON text) however much of it comes.
        answer.body = operation == "download" ? sampleDocument() : QByteArray(sampleDocument().size(), ' ');
        answer.body[0] = '{';
        answer.body[answer.body.size() - 1] = '}';
        answer.declaredLength = declaredLength;
        answer.chunkSize = chunkSize;
        answer.lastChunk = lastChunk;
        server.setReply(answer);

        QWebClient client(server.url("/api").constData(), false);
        client.setTimeout(5000);
        bool ok = false;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (operation == "post") {
            QString reply;
            ok = client.post(reply);
        } else if (operation == "soap") {
            std::string reply;
            ok = client.postSoapXML(QByteArray("{}"), "application/json", nullptr, nullptr, reply) == 1;
        } else {
            QDataStream stream(&buffer);
            ok = client.postAndExpectFileDownload(&stream) == QWebClient::DownloadOk;
        }
        if (failure.isNull()) {
            QVERIFY2(ok, qPrintable(client.errorString()));
            QCOMPARE(client.replyBody(), answer.body);
            return;
        }
        QVERIFY(!ok);
        QCOMPARE(client.httpStatus(), 200);
        QVERIFY2(client.errorString().contains(failure), qPrintable(client.errorString()));
        QVERIFY(client.networkError() == QNetworkReply::RemoteHostClosedError
                || client.networkError() == QNetworkReply::ProtocolFailure);
        QVERIFY(buffer.data().isEmpty());
    }

    void silentServerTimesOut()
    {
        LocalHttpServer server;
        QVERIFY(server.isListening());
        server.setSilent(true);

        QWebClient client(server.url().constData(), false);
        QCOMPARE(client.timeout(), int(QWebClient::DefaultTimeoutMs));
        client.setTimeout(300);
        client.addQueryItem("a", "1");
        QString reply;
        QVERIFY(!client.post(reply));
        QCOMPARE(client.networkError(), QNetworkReply::TimeoutError);
        QCOMPARE(client.httpStatus(), 0);
        QVERIFY(!client.errorString().isEmpty());
        QVERIFY(reply.isNull());
        QCOMPARE(server.requests().size(), 1); // it was sent, and never answered
    }

    void credentialsRefusedOverPlainHttp_data()
    {
        QTest::addColumn<QByteArray>("url");
        QTest::addColumn<bool>("soap");

        QTest::newRow("post, host name") << QByteArray("http://services.example.invalid/api") << false;
        QTest::newRow("post, address") << QByteArray("http://192.0.2.10:8080/api") << false;
        QTest::newRow("soap, host name") << QByteArray("HTTP://services.example.invalid/soap") << true;
    }

    void credentialsRefusedOverPlainHttp()
    {
        QFETCH(QByteArray, url);
        QFETCH(bool, soap);

        QWebClient client(url.constData(), false);
        client.setTimeout(300); // were anything sent, it would fail otherwise
        bool ok;
        if (soap) {
            std::string reply;
            ok = client.postSoapXML(QByteArray("<x/>"), "text/xml", "user", "secret-pw", reply) == 1;
        } else {
            QString reply;
            ok = client.post(reply, "secret-token", "Bearer");
        }
        QVERIFY(!ok);
        QCOMPARE(client.networkError(), QNetworkReply::ProtocolInvalidOperationError);
        QVERIFY(client.errorString().contains("https"));
        QVERIFY(!client.errorString().contains("secret"));
    }

    void tlsErrorsAreNeverIgnored()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS support in this Qt");
        QFile certFile(TAVREL_TEST_DATA_DIR "/webclient/selfsigned.crt");
        QFile keyFile(TAVREL_TEST_DATA_DIR "/webclient/selfsigned.key");
        QVERIFY(certFile.open(QIODevice::ReadOnly));
        QVERIFY(keyFile.open(QIODevice::ReadOnly));
        SelfSignedTlsServer server(QSslCertificate(&certFile), QSslKey(&keyFile, QSsl::Rsa));
        QVERIFY(server.isListening());

        QByteArray const url = "https://127.0.0.1:" + QByteArray::number(server.serverPort()) + "/api";
        QWebClient client(url.constData(), false);
        client.setTimeout(5000);
        client.addQueryItem("a", "1");
        QString reply;
        QVERIFY(!client.post(reply, "secret-token", "Bearer"));
        QCOMPARE(client.networkError(), QNetworkReply::SslHandshakeFailedError);
        QVERIFY2(client.errorString().contains("self signed", Qt::CaseInsensitive)
                     || client.errorString().contains("self-signed", Qt::CaseInsensitive),
                 qPrintable(client.errorString()));
        QVERIFY(server.received.isEmpty()); // the request, and its token, never left
    }

    void errorTextHidesUrlPassword()
    {
        LocalHttpServer server;
        QVERIFY(server.isListening());
        server.setReply(500, "");
        QByteArray const url = "http://agent:s3cr3t-pw@127.0.0.1:" + QByteArray::number(server.port()) + "/x";
        QWebClient client(url.constData(), false);
        QString reply;
        QVERIFY(!client.post(reply));
        QVERIFY(!client.errorString().isEmpty());
        QVERIFY2(!client.errorString().contains("s3cr3t"), qPrintable(client.errorString()));
    }

    void rawDownload()
    {
        LocalHttpServer server;
        QVERIFY(server.isListening());
        QByteArray const document = sampleDocument();
        server.setReply(200, document, "application/pdf");

        QWebClient client(server.url("/print").constData(), false);
        client.addQueryItem("form", "T3RET");
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QDataStream stream(&buffer);
        QCOMPARE(client.postAndExpectFileDownload(&stream), int(QWebClient::DownloadOk));
        QCOMPARE(buffer.data().size(), document.size()); // no length before the bytes
        QCOMPARE(buffer.data(), document);

        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(server.requests()[0].body, QByteArray("form=T3RET"));
        QVERIFY(!server.requests()[0].hasHeader("Authorization"));
    }

    void unreadableUploadSendsNothing()
    {
        LocalHttpServer server;
        QVERIFY(server.isListening());
        QTemporaryDir dir;
        QByteArray const missing = dir.filePath("missing.d25").toLatin1();

        QWebClient client(server.url().constData(), missing.constData(), "missing.d25", "file");
        QString reply;
        QVERIFY(!client.post(reply));
        QVERIFY(client.errorString().contains("missing.d25"));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QDataStream stream(&buffer);
        QCOMPARE(client.postAndExpectFileDownload(&stream), int(QWebClient::DownloadUploadUnreadable));
        QCOMPARE(server.connectionCount(), 0);
    }

    void userInputDuringWait_data()
    {
        QTest::addColumn<bool>("block");
        QTest::newRow("blocked (default)") << true;
        QTest::newRow("allowed by the caller") << false;
    }

    void userInputDuringWait()
    {
        QFETCH(bool, block);

        QWidget window;
        auto *button = new QPushButton("Save", &window);
        auto *edit = new QLineEdit(&window);
        edit->move(0, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int clicks = 0;
        connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });

        LocalHttpServer server;
        QVERIFY(server.isListening());
        server.setSilent(true);
        QWebClient client(server.url().constData(), false);
        QVERIFY(client.blocksUserInput());
        client.setBlockUserInput(block);
        client.setTimeout(300);

        bool fired = false;
        QTimer::singleShot(50, [&] {
            fired = true;
            QTest::mouseClick(button, Qt::LeftButton);
            QTest::keyClick(edit, Qt::Key_A);
        });
        QString reply;
        QVERIFY(!client.post(reply));
        QVERIFY(fired); // the user acted during the wait
        QCOMPARE(clicks, block ? 0 : 1);
        QCOMPARE(edit->text(), block ? QString() : QString("a"));

        // Once the request has ended the window takes input again.
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_B);
        QCOMPARE(clicks, block ? 1 : 2);
        QCOMPARE(edit->text(), block ? QString("b") : QString("ab"));
    }

    // The observer's window (a progress dialog with Cancel) takes the user's input during the
    // wait while the other windows' is blocked; its Cancel ends the wait at once, long before
    // the time-out, and the request is reported as cancelled and as sent.
    void cancelFromTheObserversWindow()
    {
        QWidget window;
        auto *other = new QPushButton("Save", &window);
        window.show();
        QPushButton cancelButton("Cancel");
        cancelButton.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(QTest::qWaitForWindowExposed(&cancelButton));
        int otherClicks = 0;
        connect(other, &QPushButton::clicked, [&otherClicks] { ++otherClicks; });

        LocalHttpServer server;
        QVERIFY(server.isListening());
        server.setSilent(true);
        QWebClient client(server.url().constData(), false);
        client.setTimeout(30000);
        client.addQueryItem("a", "1");
        connect(&cancelButton, &QPushButton::clicked, &client, [&client] { client.cancel(); });

        struct Observer : QWebClient::WaitObserver {
            QWidget *window = nullptr;
            QWidget *other = nullptr;
            int started = 0;
            int ended = 0;
            QWidget *waitStarted(QWebClient &) override
            {
                ++started;
                // The user clicks once the request is out: first elsewhere, then Cancel.
                QTimer::singleShot(100, [this] {
                    QTest::mouseClick(other, Qt::LeftButton);
                    QTest::mouseClick(window, Qt::LeftButton);
                });
                return window;
            }
            void waitEnded(QWebClient &) override { ++ended; }
        } observer;
        observer.window = &cancelButton;
        observer.other = other;
        QVERIFY(QWebClient::setWaitObserver(&observer) == nullptr);

        QElapsedTimer elapsed;
        elapsed.start();
        QString reply;
        bool const ok = client.post(reply);
        qint64 const waited = elapsed.elapsed();
        QCOMPARE(QWebClient::setWaitObserver(nullptr), &observer);

        QVERIFY(!ok);
        QVERIFY(waited < 10000);
        QCOMPARE(observer.started, 1);
        QCOMPARE(observer.ended, 1);
        QCOMPARE(otherClicks, 0);
        QVERIFY(client.wasCancelled());
        QCOMPARE(client.networkError(), QNetworkReply::OperationCanceledError);
        QVERIFY(client.requestSent());
        QVERIFY2(client.errorString().contains("may already have reached"), qPrintable(client.errorString()));
        QCOMPARE(server.requests().size(), 1);

        // A later request starts afresh; cancel without a request does nothing.
        client.cancel();
        server.setSilent(false);
        server.setReply(200, "{}", "application/json");
        QVERIFY(client.post(reply));
        QVERIFY(!client.wasCancelled());
        QCOMPARE(observer.started, 1); // no observer any more
    }
};

QTEST_MAIN(TestWebClient)
#include "tst_webclient.moc"
