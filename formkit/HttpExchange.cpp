/*
 * Carries out one HTTP/1.1 POST over a socket and presents it as a QNetworkReply. The constructor
 * queues start(), which builds the head and opens the connection; sendHead() then writes it, and
 * onBytesWritten() draws the body after it piece by piece. Incoming bytes gather in m_in, and
 * parse() moves m_stage through status line, headers and body; deliver() puts body bytes in m_out,
 * where readData() takes them. The first succeed() or fail() settles the outcome, and later calls
 * return at once. Signals run the caller's code, which may abort, so m_stage is tested again after
 * several of them.
 */
#include "HttpExchange.h"

#include <QMetaObject>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QUrl>

#ifndef QT_NO_SSL
#include <QSslSocket>
#endif

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// The head of an answer (status line and headers) may take this much; a line of a chunked body's
// framing (a size with its extensions) this much.
constexpr int kMaxHeadBytes = 64 * 1024;
constexpr int kMaxChunkLineBytes = 1024;
// A chunk may announce at most this many bytes (the reply's own limit of the client ends the
// transfer far sooner).
constexpr qint64 kMaxChunkBytes = qint64(1) << 40;
// The body is sent in steps of this size while the socket holds less than twice as much.
constexpr qint64 kSendStep = 64 * 1024;

// Turns a socket error into the reply error the caller sees; a kind not listed becomes
// UnknownNetworkError. onSocketError() deals with RemoteHostClosedError before it calls here,
// since a closed connection may be the proper end of an answer.
QNetworkReply::NetworkError networkErrorOf(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::RemoteHostClosedError: return QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::HostNotFoundError: return QNetworkReply::HostNotFoundError;
    case QAbstractSocket::SocketTimeoutError: return QNetworkReply::TimeoutError;
    case QAbstractSocket::SslHandshakeFailedError: return QNetworkReply::SslHandshakeFailedError;
    case QAbstractSocket::ProxyAuthenticationRequiredError: return QNetworkReply::ProxyAuthenticationRequiredError;
    case QAbstractSocket::ProxyConnectionRefusedError: return QNetworkReply::ProxyConnectionRefusedError;
    case QAbstractSocket::ProxyConnectionClosedError: return QNetworkReply::ProxyConnectionClosedError;
    case QAbstractSocket::ProxyConnectionTimeoutError: return QNetworkReply::ProxyTimeoutError;
    case QAbstractSocket::ProxyNotFoundError: return QNetworkReply::ProxyNotFoundError;
    case QAbstractSocket::NetworkError: return QNetworkReply::TemporaryNetworkFailureError;
    default: return QNetworkReply::UnknownNetworkError;
    }
}

// A zero byte counts as well as CR and LF. start() puts names and values into the head as they
// are, so a break inside one would end its line early and turn the rest into another header or the
// body.
bool holdsLineBreak(QByteArray const &text)
{
    return text.contains('\r') || text.contains('\n') || text.contains('\0');
}

// A header value that is a decimal number, or -1.
qint64 decimal(QByteArray const &text)
{
    // Eighteen digits at most keep the sum below 10^18, well inside qint64, so the loop cannot
    // overflow. Signs and inner spaces are refused too: "+5" gives -1.
    if (text.isEmpty() || text.size() > 18)
        return -1;
    qint64 value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

QNetworkReply *HttpExchangeManager::createRequest(Operation operation, QNetworkRequest const &request,
                                                  QIODevice *outgoingData)
{
    // Other operations and schemes keep Qt's own reply. The reply made here is a child of the
    // manager and is destroyed with it, unless it is deleted earlier.
    QString const scheme = request.url().scheme().toLower();
    if (operation == PostOperation && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        return new HttpExchangeReply(request, outgoingData, this);
    return QNetworkAccessManager::createRequest(operation, request, outgoingData);
}

HttpExchangeReply::HttpExchangeReply(QNetworkRequest const &request, QIODevice *body, QObject *parent)
    : QNetworkReply(parent)
    , m_body(body)
{
    setRequest(request);
    setUrl(request.url());
    setOperation(QNetworkAccessManager::PostOperation);
    // Unbuffered, so that QIODevice keeps no second copy of the body: m_out is the one buffer, and
    // reads come straight to readData().
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    if (m_body)
        m_bodySize = std::max<qint64>(0, m_body->size() - m_body->pos());
    // Started from the event loop, as Qt's replies are: the caller connects its signals first.
    QMetaObject::invokeMethod(this, [this] { start(); }, Qt::QueuedConnection);
}

HttpExchangeReply::~HttpExchangeReply()
{
    // Disconnected before the abort, since abort() can emit signals, and their slots would then
    // run on an object already being destroyed.
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

bool HttpExchangeReply::isSequential() const
{
    return true;
}

qint64 HttpExchangeReply::bytesAvailable() const
{
    // The base class adds what QIODevice holds itself; leaving either part out would make callers
    // miss bytes that can be read.
    return m_out.size() + QNetworkReply::bytesAvailable();
}

qint64 HttpExchangeReply::readData(char *data, qint64 maxSize)
{
    qint64 const count = std::min<qint64>(maxSize, m_out.size());
    // With m_out empty, 0 means that more may come and -1 that the exchange is over. Bytes still
    // in m_out after the end are handed out first, so the caller can read the body after
    // finished().
    if (count <= 0)
        return m_stage == Stage::Done ? -1 : 0;
    std::memcpy(data, m_out.constData(), static_cast<size_t>(count));
    m_out.remove(0, static_cast<int>(count));
    return count;
}

qint64 HttpExchangeReply::writeData(char const *, qint64)
{
    return -1;
}

void HttpExchangeReply::start()
{
    if (m_stage != Stage::Connecting || m_socket)
        return; // aborted before it began
    QUrl const url = request().url();
    bool const secure = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;

    // The head first: a header that would end its line early is never sent, nor anything else.
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    // QUrl gives an IPv6 host without brackets, but in the Host header its colons would run into
    // the port: "::1" becomes "[::1]".
    if (host.contains(':'))
        host = '[' + host + ']';
    int const defaultPort = secure ? 443 : 80;
    // The port is named only when it differs from the scheme's own: https on 443 sends the bare
    // host, https on 8443 adds ":8443".
    if (url.port(defaultPort) != defaultPort)
        host += ':' + QByteArray::number(url.port());
    QByteArray head = "POST " + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
    bool userAgent = false;
    for (QByteArray const &name : request().rawHeaderList()) {
        QByteArray const lower = name.toLower();
        // The exchange writes these itself or does without them. A caller's Content-Length could
        // contradict m_bodySize, a Transfer-Encoding would announce a framing that sendMoreBody()
        // does not produce, and an Accept-Encoding could bring a compressed body, which nothing
        // here unpacks.
        if (lower == "host" || lower == "content-length" || lower == "connection" || lower == "transfer-encoding"
            || lower == "accept-encoding")
            continue;
        QByteArray const value = request().rawHeader(name);
        if (holdsLineBreak(name) || holdsLineBreak(value)) {
            fail(ProtocolInvalidOperationError,
                 tr("The header %1 of the request holds a line break; nothing was sent.").arg(QString::fromLatin1(name)));
            return;
        }
        userAgent = userAgent || lower == "user-agent";
        head += name + ": " + value + "\r\n";
    }
    if (!userAgent)
        head += "User-Agent: Mozilla/5.0\r\n";
    head += "Accept-Encoding: identity\r\nContent-Length: " + QByteArray::number(m_bodySize)
            + "\r\nConnection: close\r\n\r\n";
    m_head = head;

    if (secure) {
#ifndef QT_NO_SSL
        if (!QSslSocket::supportsSsl()) {
            fail(ProtocolUnknownError, tr("This computer has no TLS support for https."));
            return;
        }
        auto *socket = new QSslSocket(this);
        m_socket = socket;
        // Over https the head waits for encrypted, not connected: at connected the handshake has
        // not been made yet.
        connect(socket, &QSslSocket::encrypted, this, &HttpExchangeReply::sendHead);
        // Reported and left unhandled: the socket then ends the handshake.
        connect(socket, QOverload<QList<QSslError> const &>::of(&QSslSocket::sslErrors), this,
                [this](QList<QSslError> const &errors) { emit sslErrors(errors); });
#else
        fail(ProtocolUnknownError, tr("This computer has no TLS support for https."));
        return;
#endif
    } else {
        m_socket = new QTcpSocket(this);
        connect(m_socket, &QAbstractSocket::connected, this, &HttpExchangeReply::sendHead);
    }
    // Connected before the connection is opened, so that no early signal, such as an immediate
    // error, is missed.
    connect(m_socket, &QAbstractSocket::bytesWritten, this, &HttpExchangeReply::onBytesWritten);
    connect(m_socket, &QAbstractSocket::readyRead, this, &HttpExchangeReply::onReadyRead);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &HttpExchangeReply::onSocketError);
    connect(m_socket, &QAbstractSocket::disconnected, this, &HttpExchangeReply::onEndOfConnection);
#ifndef QT_NO_SSL
    if (secure) {
        static_cast<QSslSocket *>(m_socket)->connectToHostEncrypted(url.host(), quint16(url.port(defaultPort)));
        return;
    }
#endif
    m_socket->connectToHost(url.host(), quint16(url.port(defaultPort)));
}

// Connected (and, over https, encrypted): the request goes out.
void HttpExchangeReply::sendHead()
{
    // Kept so that onBytesWritten() can tell head bytes from body bytes, as the socket reports
    // both in one count. It is set before the first write, because the progress figures depend on
    // it.
    m_headSize = m_head.size();
    m_stage = Stage::StatusLine;
    m_headSent = true;
    m_socket->write(m_head);
    sendMoreBody();
}

void HttpExchangeReply::sendMoreBody()
{
    if (!m_body || !m_headSent || m_stage == Stage::Done)
        return;
    // Keeps a large body out of memory. After a head of 300 bytes, two pieces of 65,536 bring the
    // socket to 131,372, past the bound of 131,072, so the loop stops until onBytesWritten() calls
    // again.
    while (m_socket->bytesToWrite() < 2 * kSendStep && m_body->bytesAvailable() > 0) {
        QByteArray const piece = m_body->read(kSendStep);
        if (piece.isEmpty())
            break;
        m_socket->write(piece);
    }
}

void HttpExchangeReply::onBytesWritten(qint64 bytes)
{
    m_written += bytes;
    // The head goes out first, so its size is subtracted: with a head of 300 bytes, 1,000 written
    // means 700 of the body. While the head is still going out the difference is negative and
    // counts as 0.
    qint64 const bodyWritten = std::min(m_bodySize, std::max<qint64>(0, m_written - m_headSize));
    emit uploadProgress(bodyWritten, m_bodySize);
    // A slot on uploadProgress may have aborted the reply, and the socket is then no longer to be
    // used.
    if (m_stage == Stage::Done)
        return;
    // Bytes still waiting in the socket are not missing, hence the test for an empty buffer. If
    // 1,000 bytes were announced and the device ends after 600, this fails once those 600 are
    // written.
    if (m_body && bodyWritten < m_bodySize && m_socket->bytesToWrite() == 0 && m_body->bytesAvailable() <= 0) {
        // The body gave fewer bytes than its size: the service would wait for the rest.
        fail(ContentAccessDenied, tr("The request's body could not be read to its end."));
        return;
    }
    sendMoreBody();
}

void HttpExchangeReply::onReadyRead()
{
    if (m_stage == Stage::Done)
        return;
    m_in += m_socket->readAll();
    parse();
}

void HttpExchangeReply::onSocketError()
{
    if (m_stage == Stage::Done)
        return;
    QAbstractSocket::SocketError const error = m_socket->error();
    // A close by the server is not yet a failure: it is the normal end of a body without a length.
    // onEndOfConnection() decides by the framing.
    if (error == QAbstractSocket::RemoteHostClosedError) {
        onEndOfConnection();
        return;
    }
    fail(networkErrorOf(error), m_socket->errorString());
}

// The server ended the connection: what it sent is judged by how the answer said it would end.
void HttpExchangeReply::onEndOfConnection()
{
    if (m_stage == Stage::Done)
        return;
    // The last bytes can arrive together with the close, so they are read and parsed before
    // judging. They may complete the answer; parse() then returns false and nothing is left to
    // decide.
    m_in += m_socket->readAll();
    if (!parse())
        return;
    // Here the answer is still open, and what remains in m_in is at most an unfinished piece. The
    // stage tells how far it got.
    switch (m_stage) {
    case Stage::Connecting:
    case Stage::StatusLine:
        fail(RemoteHostClosedError, tr("The server closed the connection without an answer."));
        return;
    case Stage::Headers:
        fail(RemoteHostClosedError, tr("The server closed the connection in the middle of its answer's head."));
        return;
    case Stage::Body:
        break;
    case Stage::Done:
        return;
    }
    switch (m_framing) {
    case Framing::Length:
        fail(RemoteHostClosedError, tr("The answer of the server ended after %1 of the %2 bytes it announced.")
                                        .arg(m_received)
                                        .arg(m_announced));
        return;
    case Framing::Chunked:
        // After the last chunk only the trailer's end is missing: the body is whole.
        if (m_chunkStage == ChunkStage::Trailer) {
            succeed();
            return;
        }
        fail(RemoteHostClosedError,
             tr("The answer of the server ended before its last chunk (%n byte(s) received).", nullptr,
                int(std::min<qint64>(m_received, INT_MAX))));
        return;
    // Without an announced length the close itself marks the end, so the body received so far is
    // the whole one.
    case Framing::None:
    case Framing::UntilClose:
        succeed();
        return;
    }
}

bool HttpExchangeReply::parse()
{
    // Each step returns true when the next one can go on with the bytes at hand, and false when it
    // needs more or the exchange has ended. One packet can thus carry head and body, while a line
    // split over two packets waits in m_in.
    while (m_stage != Stage::Done) {
        bool progress = false;
        switch (m_stage) {
        // Bytes are read as a status line even before sendHead() has moved the stage on.
        case Stage::Connecting:
        case Stage::StatusLine: progress = parseStatusLine(); break;
        case Stage::Headers: progress = parseHeaders(); break;
        case Stage::Body: progress = parseBody(); break;
        case Stage::Done: break;
        }
        if (!progress)
            break;
    }
    return m_stage != Stage::Done;
}

bool HttpExchangeReply::takeLine(QByteArray &line)
{
    // Without a line feed, m_in and line stay as they are, so the caller can try again when more
    // has come. A CR is dropped only directly before the LF; elsewhere it stays in the line.
    int const end = m_in.indexOf('\n');
    if (end < 0)
        return false;
    line = m_in.left(end);
    if (line.endsWith('\r'))
        line.chop(1);
    m_in.remove(0, end + 1);
    return true;
}

bool HttpExchangeReply::parseStatusLine()
{
    QByteArray line;
    if (!takeLine(line)) {
        if (m_in.size() > kMaxHeadBytes)
            fail(ProtocolFailure, tr("The head of the server's answer is too large."));
        return false;
    }
    // The 2 stands for the line's CRLF. The sum runs on through headers, interim answers and the
    // trailer of a chunked body, which share one limit.
    m_headerBytes += line.size() + 2;
    // "HTTP/1.1 200 OK"
    bool numeric = false;
    // In "HTTP/1.1 200 OK" index 8 is the space, 9 to 11 are the status, and the reason starts at
    // 13. For a short line mid() gives an empty or shorter text; the size test below then refuses
    // it.
    int const status = line.mid(9, 3).toInt(&numeric);
    if (!line.startsWith("HTTP/1.") || line.size() < 12 || line.at(8) != ' ' || !numeric || status < 100
        || status > 999) {
        fail(ProtocolFailure, tr("The server did not answer in HTTP."));
        return false;
    }
    m_status = status;
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
    setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, line.mid(13).trimmed());
    m_stage = Stage::Headers;
    return true;
}

bool HttpExchangeReply::parseHeaders()
{
    QByteArray line;
    while (takeLine(line)) {
        m_headerBytes += line.size() + 2;
        if (m_headerBytes > kMaxHeadBytes) {
            fail(ProtocolFailure, tr("The head of the server's answer is too large."));
            return false;
        }
        // The empty line ends the head. Status 101 is no interim answer here: it goes to
        // beginBody() and ends without a body.
        if (line.isEmpty()) {
            // An interim answer (100 Continue) is followed by the answer itself.
            if (m_status < 200 && m_status != 101) {
                m_lastHeader.clear();
                m_stage = Stage::StatusLine;
                return true;
            }
            beginBody();
            return m_stage != Stage::Done;
        }
        // A line that starts with a space or tab continues the header before it, and is joined to
        // its value with one space.
        if ((line.at(0) == ' ' || line.at(0) == '\t') && !m_lastHeader.isEmpty()) {
            setRawHeader(m_lastHeader, rawHeader(m_lastHeader) + ' ' + line.trimmed());
            continue;
        }
        int const colon = line.indexOf(':');
        // Refuses a line without a colon as well as one with nothing before it.
        if (colon <= 0) {
            fail(ProtocolFailure, tr("The server did not answer in HTTP."));
            return false;
        }
        QByteArray const name = line.left(colon).trimmed();
        QByteArray const value = line.mid(colon + 1).trimmed();
        QByteArray const earlier = rawHeader(name);
        // A repeated header is joined with a comma, not replaced, so that beginBody() can compare
        // repeated lengths. The test is on presence, because an earlier value may be empty.
        setRawHeader(name, hasRawHeader(name) ? earlier + ", " + value : value);
        m_lastHeader = name;
    }
    // The unfinished line in m_in counts too; otherwise a header line that never ends would grow
    // without bound.
    if (m_in.size() + m_headerBytes > kMaxHeadBytes)
        fail(ProtocolFailure, tr("The head of the server's answer is too large."));
    return false;
}

void HttpExchangeReply::beginBody()
{
    // Only recorded for the caller; the exchange goes on to read this answer's own body.
    if (m_status >= 300 && m_status < 400 && hasRawHeader("Location"))
        setAttribute(QNetworkRequest::RedirectionTargetAttribute, QUrl::fromEncoded(rawHeader("Location")));
    m_stage = Stage::Body;
    QByteArray const codings = rawHeader("Transfer-Encoding").toLower();
    // The order matters: these statuses have no body whatever their headers say, and a
    // Transfer-Encoding outranks a Content-Length.
    if (m_status < 200 || m_status == 204 || m_status == 304) {
        m_framing = Framing::None;
    } else if (!codings.isEmpty()) {
        // Only the last coding frames the body: "gzip, chunked" is read by chunks, "chunked, gzip"
        // up to the close.
        m_framing = codings.split(',').last().trimmed() == "chunked" ? Framing::Chunked : Framing::UntilClose;
    } else if (hasRawHeader("Content-Length")) {
        // The same length, however often it is given.
        qint64 length = -1;
        for (QByteArray const &given : rawHeader("Content-Length").split(',')) {
            qint64 const value = decimal(given.trimmed());
            // "5, 5" is taken as 5, while "5, 6", "5," and "abc" are refused.
            if (value < 0 || (length >= 0 && value != length)) {
                fail(ProtocolFailure, tr("The server's answer announces no length that can be read."));
                return;
            }
            length = value;
        }
        m_framing = Framing::Length;
        m_announced = length;
        m_remaining = length;
    } else {
        m_framing = Framing::UntilClose;
    }
    // Emitted once status, headers and framing are set but before any body byte is delivered, so
    // that the caller can still refuse the answer by its head.
    emit metaDataChanged();
    if (m_stage == Stage::Done)
        return; // refused by the caller (too large)
    if (m_framing == Framing::None)
        succeed();
}

bool HttpExchangeReply::parseBody()
{
    switch (m_framing) {
    case Framing::None:
        succeed();
        return false;
    case Framing::UntilClose:
        if (m_in.isEmpty())
            return false;
        deliver(m_in);
        m_in.clear();
        return false;
    case Framing::Length: {
        // Takes no more than was announced. With 10 announced and 12 at hand, 10 are delivered and
        // the 2 left over make the answer fail below. A length of 0 skips the delivery and
        // succeeds at once.
        qint64 const count = std::min<qint64>(m_remaining, m_in.size());
        if (count > 0) {
            deliver(m_in.left(static_cast<int>(count)));
            m_in.remove(0, static_cast<int>(count));
            m_remaining -= count;
            if (m_stage == Stage::Done)
                return false;
        }
        if (m_remaining > 0)
            return false;
        if (!m_in.isEmpty()) {
            fail(ProtocolFailure, tr("The answer of the server is longer than the %1 bytes it announced.")
                                      .arg(m_announced));
            return false;
        }
        succeed();
        return false;
    }
    case Framing::Chunked:
        return parseChunked();
    }
    return false;
}

bool HttpExchangeReply::parseChunked()
{
    QByteArray line;
    // For "5", "hello", an empty line, "0" and an empty line, the stages are SizeLine, Data,
    // DataEnd, SizeLine again and Trailer, where the last empty line ends the body.
    switch (m_chunkStage) {
    case ChunkStage::SizeLine: {
        if (!takeLine(line)) {
            if (m_in.size() > kMaxChunkLineBytes)
                fail(ProtocolFailure, tr("The server sent a part of its answer that cannot be read."));
            return false;
        }
        bool ok = false;
        QByteArray const size = line.split(';').first().trimmed();
        // The size is hexadecimal, and an extension after ";" is ignored: "1a;x=1" means 26 bytes.
        // Twelve digits stay below 2^48 and cannot overflow; a longer or empty size leaves ok
        // false and is refused.
        qint64 const bytes = size.size() <= 12 ? size.toLongLong(&ok, 16) : -1;
        if (!ok || bytes < 0 || bytes > kMaxChunkBytes) {
            fail(ProtocolFailure, tr("The server sent a part of its answer that cannot be read."));
            return false;
        }
        m_remaining = bytes;
        m_chunkStage = bytes == 0 ? ChunkStage::Trailer : ChunkStage::Data;
        return true;
    }
    case ChunkStage::Data: {
        // Part of a chunk is delivered as it arrives, without waiting for the rest; m_remaining
        // carries what is still due over to the next call.
        qint64 const count = std::min<qint64>(m_remaining, m_in.size());
        if (count <= 0)
            return false;
        deliver(m_in.left(static_cast<int>(count)));
        m_in.remove(0, static_cast<int>(count));
        m_remaining -= count;
        if (m_remaining == 0)
            m_chunkStage = ChunkStage::DataEnd;
        return m_stage != Stage::Done;
    }
    case ChunkStage::DataEnd:
        if (!takeLine(line))
            return false;
        // The chunk's data must be followed directly by a line end. Any other text there means
        // that size and data do not agree, and the next size could not be found.
        if (!line.isEmpty()) {
            fail(ProtocolFailure, tr("The server sent a part of its answer that cannot be read."));
            return false;
        }
        m_chunkStage = ChunkStage::SizeLine;
        return true;
    case ChunkStage::Trailer:
        while (takeLine(line)) {
            // Trailer fields are counted against the head's limit and then dropped; they do not
            // reach the reply's headers.
            m_headerBytes += line.size() + 2;
            if (line.isEmpty()) {
                succeed();
                return false;
            }
            if (m_headerBytes > kMaxHeadBytes) {
                fail(ProtocolFailure, tr("The head of the server's answer is too large."));
                return false;
            }
        }
        return false;
    }
    return false;
}

void HttpExchangeReply::deliver(QByteArray const &bytes)
{
    // Stored and counted before readyRead, so that a slot can read the bytes at once. The total in
    // downloadProgress is -1 when no length was announced.
    m_out += bytes;
    m_received += bytes.size();
    emit readyRead();
    if (m_stage != Stage::Done)
        emit downloadProgress(m_received, m_announced);
}

void HttpExchangeReply::succeed()
{
    if (m_stage == Stage::Done)
        return;
    finish();
    emit readChannelFinished();
    emit finished();
}

void HttpExchangeReply::fail(NetworkError code, QString const &text)
{
    if (m_stage == Stage::Done)
        return;
    // The error is set before any signal goes out, so that slots on errorOccurred and finished
    // find it in the reply.
    setError(code, text);
    finish();
    emit errorOccurred(code);
    emit readChannelFinished();
    emit finished();
}

void HttpExchangeReply::finish()
{
    // Done comes first, so that whatever the following calls set off finds the exchange ended. The
    // socket is then cut off from this object and closed without waiting; m_out stays readable.
    m_stage = Stage::Done;
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
    setFinished(true);
}

void HttpExchangeReply::abort()
{
    // After the end this does nothing, as fail() returns at once. Before start() has run there is
    // no socket yet; the Done stage then keeps start() from opening one.
    fail(OperationCanceledError, tr("Operation canceled"));
}
