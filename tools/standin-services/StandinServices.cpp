#include "StandinServices.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include <nlohmann/json.hpp>

#include <algorithm>

using ojson = nlohmann::ordered_json;

namespace {

// The closing slash belongs to the prefix, so what follows it is the return kind itself: a path
// ending in "efile/t3rca" yields "t3rca" in serveFiling().
constexpr char kFilingPathPrefix[] = "/ebci/eftr/api/2026/efile/";

QByteArray jsonBytes(ojson const &value)
{
    return QByteArray::fromStdString(value.dump());
}

QByteArray errorsBody(QList<QPair<QString, QString>> const &errors)
{
    // Started as an array, not as a null value, so that an empty list of errors is written as []
    // and "errors" has the same type in every reply.
    ojson list = ojson::array();
    for (auto const &error : errors)
        list.push_back({{"code", error.first.toStdString()}, {"message", error.second.toStdString()}});
    return jsonBytes(ojson{{"errors", list}});
}

// Adds one fault and returns false when the body is no JSON object. The value may be used by key
// only after true: on false it holds a discarded value or some other JSON type.
bool parseJsonObject(QByteArray const &body, ojson &value, QStringList &faults)
{
    // The last argument turns exceptions off: a malformed body gives a discarded value, tested
    // next, where the default would throw out of the socket's slot.
    value = ojson::parse(body.constData(), body.constData() + body.size(), nullptr, false);
    if (value.is_discarded()) {
        faults << QStringLiteral("the body is not JSON");
        return false;
    }
    if (!value.is_object()) {
        faults << QStringLiteral("the body is not a JSON object");
        return false;
    }
    return true;
}

// Only the media type counts, without parameters and in any letter case: "Application/JSON;
// charset=utf-8" passes for "application/json". A missing header compares as empty text and is a
// fault.
void checkContentType(StandinRequest const &request, QByteArray const &expected, QStringList &faults)
{
    QByteArray const type = request.header("content-type").split(';').first().trimmed().toLower();
    if (type != expected)
        faults << QStringLiteral("content type \"%1\" instead of \"%2\"")
                      .arg(QString::fromLatin1(type), QString::fromLatin1(expected));
}

bool isNonEmptyString(ojson const &object, char const *key)
{
    auto const it = object.find(key);
    return it != object.end() && it->is_string() && !it->get<std::string>().empty();
}

// The keys in the order the body gave them, which ordered_json preserves; the plain json type
// would sort them and the order checks built on this would mean nothing.
std::vector<std::string> keysOf(ojson const &object)
{
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

// The numeric value of a line code; false when the code is not all digits.
bool lineCodeValue(std::string const &code, long long &value)
{
    // Twelve digits at most stay far below the limit of long long, so std::stoll below cannot
    // throw for range. Signs fail the digit test, hence a value is never negative.
    if (code.empty() || code.size() > 12)
        return false;
    for (char c : code)
        if (c < '0' || c > '9')
            return false;
    value = std::stoll(code);
    return true;
}

QString utf8(std::string const &text)
{
    return QString::fromStdString(text);
}

// The reason phrase for the status line. A reply with a status not listed here still goes out,
// with the neutral word "Status"; a new status needs a line here only for its wording.
QByteArray statusText(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 422: return "Unprocessable Entity";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

// The caller must pass the name in lower case, as onReadyRead() stores it. With a repeated header
// the first one wins, and an absent header looks the same as an empty one.
QByteArray StandinRequest::header(QByteArray const &lowerCaseName) const
{
    for (auto const &h : headers)
        if (h.first == lowerCaseName)
            return h.second;
    return QByteArray();
}

StandinServices::StandinServices(QObject *parent)
    : QObject(parent)
{
}

StandinServices::~StandinServices()
{
    stop();
}

// Can be called again while running: the former server and its connections are dropped first. With
// port 0 the system picks a free port, which port() and baseUrl() then report. On false there is
// no server left behind.
bool StandinServices::start(quint16 port)
{
    stop();
    m_server = new QTcpServer(this);
    connect(m_server, &QTcpServer::newConnection, this, &StandinServices::onNewConnection);
    if (!m_server->listen(QHostAddress::LocalHost, port)) {
        delete m_server;
        m_server = nullptr;
        return false;
    }
    return true;
}

void StandinServices::stop()
{
    if (!m_server)
        return;
    m_server->close();
    // The sockets are copied out first because the loop must not depend on a hash that connection
    // handlers also change.
    const auto sockets = m_buffers.keys();
    for (QTcpSocket *socket : sockets) {
        // Must come before abort(), which emits disconnected at once: the handler from
        // onNewConnection() would otherwise run in the middle of this clean-up and edit the
        // containers.
        socket->disconnect(this);
        socket->abort();
        // Deletion waits for the event loop, since stop() may be called from a slot that one of
        // these sockets or the server is still running, such as a listener to requestReceived.
        socket->deleteLater();
    }
    m_buffers.clear();
    m_silentSockets.clear();
    m_server->deleteLater();
    m_server = nullptr;
}

bool StandinServices::isListening() const
{
    return m_server && m_server->isListening();
}

// 0 while stopped, so baseUrl() gives a usable address only after a successful start(), and must
// be asked again after a restart on port 0.
quint16 StandinServices::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

QString StandinServices::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

// These setters just store the value. It is read when a request is served, so a change takes
// effect from the next request on, without a restart, and stays until set again.
void StandinServices::setFilingMode(Mode mode) { m_filingMode = mode; }
void StandinServices::setConfirmationNumber(QString const &number) { m_confirmationNumber = number; }
void StandinServices::setFilingErrors(QList<QPair<QString, QString>> const &errors) { m_filingErrors = errors; }
void StandinServices::setPrintMode(Mode mode) { m_printMode = mode; }
void StandinServices::setServiceToken(QByteArray const &token) { m_serviceToken = token; }
void StandinServices::setSignaraMode(Mode mode) { m_signaraMode = mode; }
void StandinServices::setSignatureRequestId(int id) { m_signatureRequestId = id; }
void StandinServices::setSignatureCompletedAt(QDateTime const &utc) { m_signatureCompletedAt = utc; }
void StandinServices::setWexrowMode(Mode mode) { m_wexrowMode = mode; }
void StandinServices::setCut(Cut cut) { m_cut = cut; }

// serveFiling() compares each of the four values on its own and skips those that are empty, so
// setting the transmitter number alone checks that number and accepts any other credentials.
void StandinServices::setFilingCredentials(QString const &transmitterNumber, QString const &passwordId,
                                           QString const &preparerNumber,
                                           QString const &preparerPassword)
{
    m_transmitterNumber = transmitterNumber;
    m_passwordId = passwordId;
    m_preparerNumber = preparerNumber;
    m_preparerPassword = preparerPassword;
}

QList<StandinRequest> const &StandinServices::requests() const
{
    return m_requests;
}

// Searches from the newest request back, and gives null when the service has had none. The pointer
// leads into m_requests, so it must not be kept past the next request or clearRequests().
StandinRequest const *StandinServices::lastRequest(QString const &service) const
{
    for (int i = m_requests.size() - 1; i >= 0; --i)
        if (m_requests.at(i).service == service)
            return &m_requests.at(i);
    return nullptr;
}

int StandinServices::requestCount(QString const &service) const
{
    return int(std::count_if(m_requests.begin(), m_requests.end(),
                             [&](StandinRequest const &r) { return r.service == service; }));
}

// Also restarts the numbering of slip batches, since serveSlipBatch() derives its batch number
// from the recorded requests.
void StandinServices::clearRequests()
{
    m_requests.clear();
}

void StandinServices::onNewConnection()
{
    // One newConnection signal can stand for several waiting connections, so the queue is emptied
    // each time.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        // The entry doubles as the mark of a live socket: onReadyRead() ignores sockets without
        // one, and stop() finds the connections to close through these keys.
        m_buffers.insert(socket, QByteArray());
        // Passing this as the context object is what lets stop() cut both handlers with a single
        // disconnect(this).
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            m_silentSockets.removeAll(socket);
            socket->deleteLater();
        });
    }
}

// Runs for every piece of data that arrives. Until the request is complete it returns with the
// buffer kept, and the next call parses again from the first byte, so nothing about a half-read
// request has to be remembered.
void StandinServices::onReadyRead(QTcpSocket *socket)
{
    // A socket left without an answer stays open, and whatever else the client sends on it is not
    // taken for a second request.
    if (!m_buffers.contains(socket) || m_silentSockets.contains(socket))
        return;
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();

    int const headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;

    StandinRequest request;
    // Split at the line feed; trimmed() below takes off the carriage return left at the end of
    // each line.
    QList<QByteArray> const lines = buffer.left(headerEnd).split('\n');
    QList<QByteArray> const requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    QByteArray const target = requestLine.value(1);
    // The query is cut off because handle() compares whole paths: "/api/v1/print?copy=1" is
    // recorded and served as "/api/v1/print".
    request.path = target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?'));
    for (int i = 1; i < lines.size(); ++i) {
        QByteArray const line = lines.at(i).trimmed();
        int const colon = line.indexOf(':');
        if (colon > 0)
            request.headers.append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
    }

    QByteArray const rest = buffer.mid(headerEnd + 4);
    if (request.header("transfer-encoding").toLower().contains("chunked")) {
        // Join the chunks; wait for the last (empty) one.
        int pos = 0;
        QByteArray body;
        for (;;) {
            // For "5\r\nhello\r\n0\r\n\r\n" the size line ends at 1, the chunk needs 1 + 2 + 5 + 2
            // = 10 bytes, "hello" is taken and pos becomes 10. The next size is 0 and ends the
            // body.
            int const lineEnd = rest.indexOf("\r\n", pos);
            if (lineEnd < 0)
                return;
            bool ok = false;
            // The size is hexadecimal, and an extension after a semicolon is left aside: "1a;x=y"
            // means 26 bytes.
            int const size = rest.mid(pos, lineEnd - pos).split(';').first().trimmed().toInt(&ok, 16);
            if (!ok)
                break;
            if (size == 0)
                break;
            // The two bytes added at the end are the line break behind the chunk's data; waiting
            // for them too keeps pos exact for the next size line.
            if (rest.size() < lineEnd + 2 + size + 2)
                return;
            body += rest.mid(lineEnd + 2, size);
            pos = lineEnd + 2 + size + 2;
        }
        request.body = body;
    } else {
        // Without a Content-Length the number is 0 and the request counts as complete with an
        // empty body, which the service's own checks then judge.
        int const length = request.header("content-length").toInt();
        if (rest.size() < length)
            return;
        request.body = rest.left(length);
    }
    // Emptied before handle(), because the reply closes the connection, and the disconnected
    // handler may remove this entry from m_buffers; the reference must not be used after that.
    buffer.clear();
    handle(socket, request);
}

// Decides the service name as well as the reply. That name is the key for lastRequest() and
// requestCount(), so requests that match nothing are recorded too, as "unknown".
void StandinServices::handle(QTcpSocket *socket, StandinRequest &request)
{
    Reply reply;
    QByteArray const path = request.path;
    if (request.method != "POST") {
        request.service = QStringLiteral("unknown");
        request.contractFaults << QStringLiteral("method %1 instead of POST").arg(QString::fromLatin1(request.method));
        reply = faultReply(request.contractFaults);
        // faultReply() always sets 400; the more exact status replaces it while the body with the
        // fault stays. The 404 for an unknown path is made the same way.
        reply.status = 405;
    } else if (path.startsWith(kFilingPathPrefix)) {
        request.service = QStringLiteral("filing");
        reply = serveFiling(request);
    } else if (path == "/api/v1/print") {
        request.service = QStringLiteral("print");
        reply = servePrint(request);
    } else if (path == "/api/v1/esign/requests") {
        request.service = QStringLiteral("esign");
        reply = serveSignatureRequest(request);
    } else if (path == "/api/v1/esign/status") {
        request.service = QStringLiteral("esign-status");
        reply = serveSignatureStatus(request);
    } else if (path == "/api/v1/filing-reports") {
        request.service = QStringLiteral("filing-report");
        reply = serveFilingReport(request);
    } else if (path == "/api/v1/slips/batch/create") {
        request.service = QStringLiteral("slip-batch");
        reply = serveSlipBatch(request);
    } else {
        request.service = QStringLiteral("unknown");
        request.contractFaults << QStringLiteral("no service at %1").arg(QString::fromLatin1(path));
        reply = faultReply(request.contractFaults);
        reply.status = 404;
    }

    // Recorded only after serving, so that the entry carries its service and faults, and before
    // the signal, so that a listener finds it with lastRequest(). The signal comes last: a
    // listener may even call stop(), as nothing here touches the socket afterwards.
    m_requests.append(request);
    QString const service = request.service;
    if (reply.silent)
        m_silentSockets.append(socket);
    else
        send(socket, reply);
    emit requestReceived(service);
}

void StandinServices::send(QTcpSocket *socket, Reply const &reply)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + statusText(reply.status) + "\r\n";
    out += "Content-Type: " + reply.contentType + "\r\n";
    // The body goes out as one chunk, its size in hexadecimal, but the closing empty chunk is left
    // out. The client sees the connection end inside an unfinished body.
    if (m_cut == Cut::ChunkedWithoutEnd) {
        out += "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
        if (!reply.body.isEmpty())
            out += QByteArray::number(reply.body.size(), 16) + "\r\n" + reply.body + "\r\n";
    } else {
        out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
        out += "Connection: close\r\n\r\n";
        // ShortOfLength announces the full length and sends half: of 101 bytes the client gets 50
        // and then the end of the connection. An empty body has nothing to cut and arrives whole.
        out += m_cut == Cut::ShortOfLength ? reply.body.left(reply.body.size() / 2) : reply.body;
    }
    socket->write(out);
    // Closes only once the bytes just queued are written; abort() here would throw them away.
    socket->disconnectFromHost();
}

// Covers only Silent and ServerError. For another mode it hands back a Reply as declared, so
// callers deal with Answer and Refuse themselves.
StandinServices::Reply StandinServices::modeReply(Mode mode)
{
    Reply reply;
    if (mode == Mode::Silent) {
        reply.silent = true;
    } else if (mode == Mode::ServerError) {
        reply.status = 500;
        reply.contentType = "text/plain";
        reply.body = "The service is not available.";
    }
    return reply;
}

// Each fault becomes an error of its own under the code "CONTRACT", so a client's log shows
// everything found wrong with the request at once.
StandinServices::Reply StandinServices::faultReply(QStringList const &faults)
{
    QList<QPair<QString, QString>> errors;
    for (QString const &fault : faults)
        errors.append({QStringLiteral("CONTRACT"), fault});
    Reply reply;
    reply.status = 400;
    reply.body = errorsBody(errors);
    return reply;
}

// With no token set nothing is checked. A mismatch is recorded as a fault among the others, so it
// ends in the 400 of faultReply().
void StandinServices::checkBearer(StandinRequest &request) const
{
    if (m_serviceToken.isEmpty())
        return;
    if (request.header("authorization") != "Bearer " + m_serviceToken)
        // Quoted back, as services do in their refusals.
        request.contractFaults << QStringLiteral("missing or wrong bearer token: %1")
                                      .arg(QString::fromLatin1(request.header("authorization")));
}

// Checks go on after a fault where they can, to report as much as possible in one reply. Key order
// is part of the contract here: "header" first, the four credentials in their places, then the
// lines and the submissions.
StandinServices::Reply StandinServices::serveFiling(StandinRequest &request)
{
    QStringList &faults = request.contractFaults;
    QByteArray const kind = request.path.mid(int(qstrlen(kFilingPathPrefix)));
    static QList<QByteArray> const kinds = {"t3", "t3ath", "t3rca", "t3m", "t3s"};
    if (!kinds.contains(kind))
        faults << QStringLiteral("unknown return kind \"%1\"").arg(QString::fromLatin1(kind));
    checkContentType(request, "application/json", faults);

    ojson root;
    // Kept apart from the faults: well-formed but wrong credentials are a 401, while a missing or
    // misplaced one is a fault and answered with 400.
    bool credentialsMatch = true;
    if (parseJsonObject(request.body, root, faults)) {
        std::vector<std::string> const keys = keysOf(root);
        if (keys.empty() || keys.front() != "header" || !root["header"].is_object()) {
            faults << QStringLiteral("the first key is not the \"header\" object");
        } else {
            ojson const &header = root["header"];
            auto const prof = header.find("taxProfessionalData");
            if (prof == header.end() || !prof->is_object()) {
                faults << QStringLiteral("\"header\" has no \"taxProfessionalData\" object");
            } else {
                static char const *const credentialKeys[] = {"transmitterEFilerNumber", "passwordId",
                                                             "taxPreparerEfilerNumber",
                                                             "taxPreparerEfilerPassword"};
                std::vector<std::string> const profKeys = keysOf(*prof);
                // Position and name are checked together, so two swapped keys give two faults. The
                // emptiness test runs only for a key in its right place.
                for (size_t i = 0; i < 4; ++i) {
                    if (profKeys.size() <= i || profKeys[i] != credentialKeys[i])
                        faults << QStringLiteral("\"taxProfessionalData\" key %1 is not \"%2\"")
                                      .arg(i + 1).arg(QLatin1String(credentialKeys[i]));
                    else if (!isNonEmptyString(*prof, credentialKeys[i]))
                        faults << QStringLiteral("\"%1\" is empty").arg(QLatin1String(credentialKeys[i]));
                }
                QString const expected[] = {m_transmitterNumber, m_passwordId, m_preparerNumber,
                                            m_preparerPassword};
                for (size_t i = 0; i < 4; ++i) {
                    auto const it = prof->find(credentialKeys[i]);
                    if (!expected[i].isEmpty()
                        && (it == prof->end() || !it->is_string()
                            || utf8(it->get<std::string>()) != expected[i]))
                        credentialsMatch = false;
                }
            }
        }

        auto const lines = root.find("returnLines");
        if (lines == root.end() || !lines->is_array()) {
            faults << QStringLiteral("\"returnLines\" is not an array");
        } else {
            // Codes start at 0, so -1 lets the first line be any code.
            long long previous = -1;
            for (auto const &line : *lines) {
                // The order of the tests matters: the keys are confirmed first, because reading a
                // missing key from a constant JSON object is not allowed.
                if (!line.is_object() || keysOf(line) != std::vector<std::string>{"fieldCode", "fieldValue"}
                    || !line["fieldCode"].is_string() || !line["fieldValue"].is_string()) {
                    faults << QStringLiteral("a line is not {\"fieldCode\", \"fieldValue\"} of texts");
                    break;
                }
                long long code = 0;
                if (!lineCodeValue(line["fieldCode"].get<std::string>(), code)) {
                    faults << QStringLiteral("line code \"%1\" is not a number")
                                  .arg(utf8(line["fieldCode"].get<std::string>()));
                    break;
                }
                // Compared as numbers, not as text: 9 then 10 is in order, though "10" sorts
                // before "9". Equal values are refused as well, so "010" after "10" counts as a
                // repeated line.
                if (code <= previous) {
                    faults << QStringLiteral("line %1 is out of numeric order").arg(code);
                    break;
                }
                previous = code;
            }
            // The form submissions follow the lines in a fixed order; the beneficial ownership
            // submission comes last.
            static std::vector<std::string> const after = {"returnLines", "t1055Submission",
                                                           "t2125Submissions", "t2042Submissions",
                                                           "t2121Submissions", "t776Submissions",
                                                           "benoSubmission"};
            std::vector<std::string> const keys = keysOf(root);
            size_t const linesAt = size_t(std::find(keys.begin(), keys.end(), "returnLines") - keys.begin());
            // The place in the list reached so far. Submissions may be absent, but none may step
            // back: "t2042Submissions" (3) after "returnLines" (0) is fine, and "t1055Submission"
            // (1) after that is out of order.
            size_t rank = 0;
            for (size_t i = linesAt; i < keys.size(); ++i) {
                auto const pos = std::find(after.begin(), after.end(), keys[i]);
                if (pos == after.end()) {
                    faults << QStringLiteral("unexpected key \"%1\" after \"returnLines\"").arg(utf8(keys[i]));
                    break;
                }
                size_t const r = size_t(pos - after.begin());
                if (r < rank) {
                    faults << QStringLiteral("\"%1\" is out of order").arg(utf8(keys[i]));
                    break;
                }
                rank = r;
            }
        }
    }

    if (!faults.isEmpty())
        return faultReply(faults);
    // Tested ahead of the credentials, as a service that is down or mute cannot judge them. Refuse
    // comes after them, so wrong credentials give 401 even then.
    if (m_filingMode == Mode::Silent || m_filingMode == Mode::ServerError)
        return modeReply(m_filingMode);

    Reply reply;
    if (!credentialsMatch) {
        reply.status = 401;
        reply.body = errorsBody({{QStringLiteral("AUTH"),
                                  QStringLiteral("The EFILE number or password is not valid.")}});
    } else if (m_filingMode == Mode::Refuse) {
        QList<QPair<QString, QString>> errors = m_filingErrors;
        if (errors.isEmpty())
            errors.append({QStringLiteral("T3-0100"), QStringLiteral("The return was rejected.")});
        reply.status = 422;
        reply.body = errorsBody(errors);
    } else {
        reply.body = jsonBytes(ojson{{"confirmationNumber", m_confirmationNumber.toStdString()},
                                     {"status", "ACCEPTED"}});
    }
    return reply;
}

StandinServices::Reply StandinServices::servePrint(StandinRequest &request)
{
    QStringList &faults = request.contractFaults;
    QList<StandinMultipartPart> parts;
    if (!parseMultipart(request.header("content-type"), request.body, parts)) {
        faults << QStringLiteral("the body is not multipart/form-data");
    } else {
        // The upload is recognised by having a file name; its item name is not looked at.
        auto const file = std::find_if(parts.begin(), parts.end(), [](StandinMultipartPart const &p) {
            return !p.fileName.isEmpty();
        });
        if (file == parts.end())
            faults << QStringLiteral("no return file was uploaded");
        else if (file->body.isEmpty())
            faults << QStringLiteral("the uploaded return file is empty");
    }
    if (!faults.isEmpty())
        return faultReply(faults);
    if (m_printMode == Mode::Refuse) {
        Reply reply;
        reply.status = 422;
        reply.body = errorsBody({{QStringLiteral("PRINT"), QStringLiteral("The return file cannot be printed.")}});
        return reply;
    }
    // Refuse has been answered above, so only Silent and ServerError reach modeReply().
    if (m_printMode != Mode::Answer)
        return modeReply(m_printMode);
    Reply reply;
    reply.contentType = "application/pdf";
    reply.body = samplePdf();
    return reply;
}

// Faults of the token and of all form items are gathered before the answer. The id it returns is
// the one serveSignatureStatus() recognises later.
StandinServices::Reply StandinServices::serveSignatureRequest(StandinRequest &request)
{
    QStringList &faults = request.contractFaults;
    checkBearer(request);
    QList<StandinMultipartPart> parts;
    if (!parseMultipart(request.header("content-type"), request.body, parts)) {
        faults << QStringLiteral("the body is not multipart/form-data");
    } else {
        auto const document = std::find_if(parts.begin(), parts.end(), [](StandinMultipartPart const &p) {
            return !p.fileName.isEmpty();
        });
        // The start of the content is tested, not the file name or the declared type, so a text
        // file named .pdf is refused.
        if (document == parts.end() || !document->body.startsWith("%PDF-"))
            faults << QStringLiteral("no PDF document to sign was uploaded");
        auto const form = std::find_if(parts.begin(), parts.end(), [](StandinMultipartPart const &p) {
            return p.fileName.isEmpty() && p.name == QLatin1String("form");
        });
        if (form == parts.end() || form->body.isEmpty())
            faults << QStringLiteral("the form item is missing");
        // The service writes to the signer: a name and an address to reach them.
        auto const item = [&parts](char const *name) {
            auto const found = std::find_if(parts.begin(), parts.end(), [name](StandinMultipartPart const &p) {
                return p.fileName.isEmpty() && p.name == QLatin1String(name);
            });
            return found == parts.end() ? QByteArray() : found->body.trimmed();
        };
        if (item("signer_name").isEmpty())
            faults << QStringLiteral("the signer_name item is missing");
        QByteArray const email = item("signer_email");
        int const at = email.indexOf('@');
        if (at <= 0 || email.indexOf('.', at) < 0 || email.contains(' '))
            faults << QStringLiteral("the signer_email item is not an e-mail address");
    }
    if (!faults.isEmpty())
        return faultReply(faults);
    if (m_signaraMode == Mode::Refuse) {
        Reply reply;
        reply.status = 422;
        reply.body = errorsBody({{QStringLiteral("SIGN"), QStringLiteral("The signer could not be reached.")}});
        return reply;
    }
    if (m_signaraMode != Mode::Answer)
        return modeReply(m_signaraMode);
    Reply reply;
    reply.body = jsonBytes(ojson{{"sr_id", m_signatureRequestId}, {"status", "pending"}});
    return reply;
}

StandinServices::Reply StandinServices::serveSignatureStatus(StandinRequest &request)
{
    QStringList &faults = request.contractFaults;
    checkBearer(request);
    checkContentType(request, "application/json", faults);
    ojson body;
    // When parsing fails the fault is already noted and the right side is not evaluated, so the
    // keys of a non-object are never asked for.
    if (parseJsonObject(request.body, body, faults) && !(body.contains("sr_id") && body["sr_id"].is_number_integer()))
        faults << QStringLiteral("\"sr_id\" is not an integer");
    if (!faults.isEmpty())
        return faultReply(faults);
    // Refuse is let through because it has its own answer here: the id is reported as not found,
    // even when it is the right one.
    if (m_signaraMode != Mode::Answer && m_signaraMode != Mode::Refuse)
        return modeReply(m_signaraMode);

    Reply reply;
    int const id = body["sr_id"].get<int>();
    if (id != m_signatureRequestId || m_signaraMode == Mode::Refuse) {
        reply.status = 404;
        reply.body = errorsBody({{QStringLiteral("NOT_FOUND"), QStringLiteral("No signature request %1.").arg(id)}});
        return reply;
    }
    ojson answer{{"sr_id", id}};
    // The completion time alone decides the state: while none is set the request is pending. A set
    // time is sent in UTC, in the form "2025-04-01T10:00:00Z".
    if (m_signatureCompletedAt.isValid()) {
        answer["status"] = "completed";
        answer["completed_at_utc"] =
            m_signatureCompletedAt.toUTC().toString(Qt::ISODate).toStdString();
    } else {
        answer["status"] = "pending";
    }
    reply.body = jsonBytes(answer);
    return reply;
}

StandinServices::Reply StandinServices::serveFilingReport(StandinRequest &request)
{
    QStringList &faults = request.contractFaults;
    checkBearer(request);
    checkContentType(request, "application/json", faults);
    ojson body;
    if (parseJsonObject(request.body, body, faults)) {
        // Only the presence of the keys is checked, not their types or values.
        for (char const *key : {"trust_account", "return_kind", "status", "filed_at"})
            if (!body.contains(key))
                faults << QStringLiteral("\"%1\" is missing").arg(QLatin1String(key));
    }
    if (!faults.isEmpty())
        return faultReply(faults);
    // This service has no refusal answer of its own, so Refuse is turned into a server error. It
    // shares its mode with the two signature services.
    if (m_signaraMode != Mode::Answer)
        return modeReply(m_signaraMode == Mode::Refuse ? Mode::ServerError : m_signaraMode);
    Reply reply;
    reply.body = jsonBytes(ojson{{"status", "received"}});
    return reply;
}

StandinServices::Reply StandinServices::serveSlipBatch(StandinRequest &request)
{
    QStringList &faults = request.contractFaults;
    checkBearer(request);
    checkContentType(request, "application/json", faults);
    ojson body;
    size_t slipCount = 0;
    if (parseJsonObject(request.body, body, faults)) {
        std::vector<std::string> const keys = keysOf(body);
        std::vector<std::string> const tail = {"entity", "transmitter_data", "slips_data"};
        // Other keys may come before these three, but nothing after them. The size test must come
        // first, since keys.end() - 3 is valid only with three keys or more.
        if (keys.size() < 3 || !std::equal(tail.begin(), tail.end(), keys.end() - 3)) {
            faults << QStringLiteral("the body does not end with \"entity\", \"transmitter_data\" and \"slips_data\"");
        } else {
            ojson const &entity = body["entity"];
            if (!entity.is_object()) {
                faults << QStringLiteral("\"entity\" is not an object");
            } else {
                for (char const *key : {"name", "trust_account", "tax_year_start", "tax_year_end"})
                    if (!entity.contains(key) || !entity[key].is_string())
                        faults << QStringLiteral("\"entity\" has no \"%1\"").arg(QLatin1String(key));
            }
            if (!body["transmitter_data"].is_object())
                faults << QStringLiteral("\"transmitter_data\" is not an object");
            if (!body["slips_data"].is_array() || body["slips_data"].empty())
                faults << QStringLiteral("\"slips_data\" is not an array of slips");
            else
                slipCount = body["slips_data"].size();
        }
    }
    if (!faults.isEmpty())
        return faultReply(faults);
    if (m_wexrowMode == Mode::Refuse) {
        Reply reply;
        reply.status = 422;
        reply.body = errorsBody({{QStringLiteral("BATCH"), QStringLiteral("The batch was refused.")}});
        return reply;
    }
    if (m_wexrowMode != Mode::Answer)
        return modeReply(m_wexrowMode);
    Reply reply;
    // The present request is not yet in m_requests, hence the + 1: the first batch gets "WX-1".
    // Refused or faulty batches are counted too, so after one of them the next accepted batch is
    // "WX-2".
    reply.body = jsonBytes(ojson{{"status", "accepted"},
                                 {"batch_id", "WX-" + std::to_string(requestCount(QStringLiteral("slip-batch")) + 1)},
                                 {"slip_count", slipCount}});
    return reply;
}

// Splits the body into its parts, in order. True only when the closing delimiter is reached; on
// false the list may hold the parts read before the error and is not to be used.
bool StandinServices::parseMultipart(QByteArray const &contentType, QByteArray const &body,
                                     QList<StandinMultipartPart> &parts)
{
    parts.clear();
    if (!contentType.trimmed().toLower().startsWith("multipart/form-data"))
        return false;
    // The boundary may be quoted or bare. It is taken from the header in its original letter case,
    // because delimiters are compared byte for byte.
    QRegularExpression const boundaryRe(QStringLiteral("boundary=\"?([^\";]+)\"?"),
                                        QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatch const m = boundaryRe.match(QString::fromLatin1(contentType));
    if (!m.hasMatch())
        return false;
    QByteArray const delimiter = "--" + m.captured(1).toLatin1();

    int pos = body.indexOf(delimiter);
    if (pos < 0)
        return false;
    for (;;) {
        // At the top of each round pos stands at the start of a delimiter. Two dashes behind it
        // end the body, a line break opens a part, and anything else is malformed.
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            return true;   // closing delimiter
        if (body.mid(pos, 2) != "\r\n")
            return false;
        pos += 2;
        // The line break before a delimiter belongs to the delimiter, so the part's body keeps
        // exactly its own bytes, including a line break of its own at the end.
        int const next = body.indexOf("\r\n" + delimiter, pos);
        if (next < 0)
            return false;
        QByteArray const raw = body.mid(pos, next - pos);
        int const headerEnd = raw.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return false;
        StandinMultipartPart part;
        for (QByteArray const &line : raw.left(headerEnd).split('\n')) {
            QByteArray const l = line.trimmed();
            int const colon = l.indexOf(':');
            if (colon <= 0)
                continue;
            QByteArray const name = l.left(colon).trimmed().toLower();
            QByteArray const value = l.mid(colon + 1).trimmed();
            if (name == "content-type") {
                part.contentType = value;
            } else if (name == "content-disposition") {
                // The name must follow a semicolon or the start of the text; a plain search for
                // name=" would also hit the end of filename=" when that comes first.
                QRegularExpression const nameRe(QStringLiteral("(?:^|;)\\s*name=\"([^\"]*)\""));
                QRegularExpression const fileRe(QStringLiteral(";\\s*filename=\"([^\"]*)\""));
                QString const text = QString::fromUtf8(value);
                part.name = nameRe.match(text).captured(1);
                part.fileName = fileRe.match(text).captured(1);
            }
        }
        part.body = raw.mid(headerEnd + 4);
        parts.append(part);
        // Skips the line break only, which puts pos back on the delimiter for the next round.
        pos = next + 2;
    }
}

// Builds a one-page PDF byte by byte, so the offsets in its cross-reference table are measured,
// never written by hand. An object's number is its place in the list plus one, and the references
// such as "4 0 R" rely on that: a new object belongs at the end.
QByteArray StandinServices::samplePdf()
{
    QByteArray const content = "BT /F1 18 Tf 72 720 Td (Tavrel 2025 - T3 return) Tj ET\n";
    QList<QByteArray> objects;
    objects << "<< /Type /Catalog /Pages 2 0 R >>";
    objects << "<< /Type /Pages /Kids [3 0 R] /Count 1 >>";
    objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
               "/Resources << /Font << /F1 5 0 R >> >> >>";
    objects << "<< /Length " + QByteArray::number(content.size()) + " >>\r\nstream\r\n" + content + "endstream";
    objects << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
    // An unreferenced binary stream: a zero byte, bytes above 127 and a bare CR.
    QByteArray const binary("\x00\x01\xff\xfe\r\x80", 6);
    // The length is taken from the array, which was built with an explicit size because its zero
    // byte would otherwise end the text at once.
    objects << "<< /Length " + QByteArray::number(binary.size()) + " >>\r\nstream\r\n" + binary + "\r\nendstream";

    QByteArray pdf = "%PDF-1.4\r\n%\xe2\xe3\xcf\xd3\r\n";
    QList<int> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        // Noted before the object is appended, so it is where "1 0 obj" begins: 17 for the first,
        // after header lines of 10 and 7 bytes.
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\r\n" + objects.at(i) + "\r\nendobj\r\n";
    }
    int const xref = pdf.size();
    // The count includes the free entry 0 that the format demands: six objects make seven entries,
    // and /Size in the trailer repeats that number.
    pdf += "xref\r\n0 " + QByteArray::number(objects.size() + 1) + "\r\n";
    pdf += "0000000000 65535 f\r\n";
    // An entry must be exactly 20 bytes, as readers find it by multiplication: ten digits padded
    // with zeros, then ten more bytes including the two of the line break. Offset 17 becomes
    // "0000000017 00000 n".
    for (int offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n\r\n";
    pdf += "trailer\r\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\r\n";
    // Readers start from the end of the file and use this number to find the table, so it has to
    // be the size taken before "xref" was appended.
    pdf += "startxref\r\n" + QByteArray::number(xref) + "\r\n%%EOF\r\n";
    return pdf;
}
