#include "QWebClient.h"

#include "Digests.h"
#include "HttpExchange.h"
#include "StringHelpers.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <atomic>
#include <memory>
#include <vector>

namespace {

std::atomic<int> s_defaultTimeoutMs{QWebClient::DefaultTimeoutMs};
QWebClient::WaitObserver *s_waitObserver = nullptr;

char const *const kAcceptJson = "application/json";
char const *const kBearerSelector = "authorization_bearer";

bool isGiven(char const *text)
{
    return text && *text;
}

QString latin1(char const *text)
{
    return text ? QString::fromLatin1(text) : QString();
}

// "Authorization: <scheme> <credential>", only when both are given.
bool setAuthorizationHeader(QNetworkRequest &request, char const *credential, char const *scheme)
{
    if (!isGiven(credential) || !isGiven(scheme))
        return false;
    request.setRawHeader("Authorization", QByteArray(scheme) + ' ' + QByteArray(credential));
    return true;
}

// A name inside a quoted header parameter: quotation marks, CR and LF are
// percent-encoded, as browsers do, so that no text can end the parameter or
// the header line.
QByteArray escapeHeaderParameter(QByteArray const &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '"': out += "%22"; break;
        case '\r': out += "%0D"; break;
        case '\n': out += "%0A"; break;
        default: out += c;
        }
    }
    return out;
}

// A fresh boundary for every multipart body, so that no uploaded content can
// know it in advance and forge a part of its own.
QByteArray newBoundary()
{
    static char const alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray boundary("----WebKitFormBoundary");
    QRandomGenerator *random = QRandomGenerator::system();
    for (int i = 0; i < 16; ++i)
        boundary += alphabet[random->bounded(int(sizeof alphabet) - 1)];
    return boundary;
}

QByteArray basicCredential(char const *user, char const *password)
{
    QString text = QString::fromLatin1(user) + QLatin1Char(':');
    if (password)
        text += QString::fromUtf8(password);
    QByteArray const bytes = text.toUtf8();
    std::vector<char> encoded(static_cast<size_t>(Base64encode_len(bytes.size())));
    Base64encode(encoded.data(), bytes.constData(), bytes.size());
    return QByteArray(encoded.data());
}

// Discards the user's input to every window but one (the progress dialog of
// the wait, when there is one) while installed: the wait state of a request,
// as a modal dialog would block it.
class UserInputBlocker : public QObject
{
public:
    explicit UserInputBlocker(QWidget *allowed)
        : m_allowed(allowed)
    {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->installEventFilter(this);
    }
    ~UserInputBlocker() override
    {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (isAllowed(receiver))
            return false;
        switch (event->type()) {
        case QEvent::Shortcut: // sent by the program for a key press, never spontaneous
        case QEvent::ShortcutOverride:
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::Drop:
        case QEvent::Close:
            return event->spontaneous();
        default:
            return false;
        }
    }

private:
    // The allowed window itself (as a widget or as its native window) and
    // every widget inside it.
    bool isAllowed(QObject *receiver) const
    {
        if (!m_allowed || !receiver)
            return false;
        if (receiver->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(receiver);
            return widget == m_allowed || m_allowed->isAncestorOf(widget);
        }
        return receiver->isWindowType() && receiver == m_allowed->windowHandle();
    }

    QPointer<QWidget> m_allowed;
};

} // namespace

QWebClient::QWebClient(char const *url, bool multipart)
    : m_url(latin1(url), QUrl::TolerantMode)
    , m_multipart(multipart)
    , m_timeoutMs(s_defaultTimeoutMs)
{
}

QWebClient::QWebClient(char const *url, char const *path, char const *fileName, char const *partName)
    : m_url(latin1(url), QUrl::TolerantMode)
    , m_uploadPath(path ? QFile::decodeName(path) : QString())
    , m_uploadFileName(latin1(fileName))
    , m_uploadPartName(latin1(partName))
    , m_timeoutMs(s_defaultTimeoutMs)
{
}

QWebClient::~QWebClient()
{
    // A request always ends before its operation returns; nothing is left
    // running here. The manager, if any, is a child and goes with the client.
}

void QWebClient::addQueryItem(char const *name, char const *value)
{
    m_items.append(qMakePair(QByteArray(name ? name : ""), QByteArray(value ? value : "")));
}

bool QWebClient::isMultipart() const
{
    return m_multipart || !m_uploadFileName.isEmpty();
}

void QWebClient::setTimeout(int milliseconds)
{
    m_timeoutMs = milliseconds > 0 ? milliseconds : int(s_defaultTimeoutMs);
}

int QWebClient::timeout() const
{
    return m_timeoutMs;
}

void QWebClient::setDefaultTimeout(int milliseconds)
{
    s_defaultTimeoutMs = milliseconds > 0 ? milliseconds : int(DefaultTimeoutMs);
}

int QWebClient::defaultTimeout()
{
    return s_defaultTimeoutMs;
}

void QWebClient::setBlockUserInput(bool block)
{
    m_blockUserInput = block;
}

bool QWebClient::blocksUserInput() const
{
    return m_blockUserInput;
}

int QWebClient::httpStatus() const
{
    return m_httpStatus;
}

QNetworkReply::NetworkError QWebClient::networkError() const
{
    return m_networkError;
}

QString QWebClient::errorString() const
{
    return m_errorString;
}

QByteArray const &QWebClient::replyBody() const
{
    return m_replyBody;
}

QWebClient::WaitObserver::~WaitObserver() = default;

QWebClient::WaitObserver *QWebClient::setWaitObserver(WaitObserver *observer)
{
    WaitObserver *const previous = s_waitObserver;
    s_waitObserver = observer;
    return previous;
}

QWebClient::WaitObserver *QWebClient::waitObserver()
{
    return s_waitObserver;
}

void QWebClient::cancel()
{
    if (!m_reply || m_reply->isFinished())
        return;
    m_cancelled = true;
    m_reply->abort();
}

bool QWebClient::wasCancelled() const
{
    return m_cancelled;
}

bool QWebClient::requestSent() const
{
    return m_requestSent;
}

void QWebClient::setMaxReplySize(qint64 bytes)
{
    m_maxReplyBytes = bytes > 0 ? bytes : qint64(DefaultMaxReplyBytes);
}

qint64 QWebClient::maxReplySize() const
{
    return m_maxReplyBytes;
}

void QWebClient::takeReplyBytes()
{
    if (!m_reply || m_replyTooLarge || !m_reply->isOpen())
        return;
    qint64 const available = m_reply->bytesAvailable();
    if (available <= 0)
        return;
    if (m_replyBody.size() + available > m_maxReplyBytes) {
        refuseOversizedReply();
        return;
    }
    m_replyBody += m_reply->read(available);
}

void QWebClient::refuseOversizedReply()
{
    if (m_replyTooLarge)
        return;
    m_replyTooLarge = true;
    m_replyBody.clear();
    if (!m_reply->isFinished())
        m_reply->abort();
}

void QWebClient::resetOutcome()
{
    m_replyTooLarge = false;
    m_httpStatus = 0;
    m_networkError = QNetworkReply::NoError;
    m_errorString.clear();
    m_replyBody.clear();
    m_sslErrors.clear();
    m_cancelled = false;
    m_requestSent = false;
}

void QWebClient::fail(QNetworkReply::NetworkError code, QString const &text)
{
    m_networkError = code;
    m_errorString = withoutPassword(text);
}

bool QWebClient::mayCarryCredentials(QUrl const &url)
{
    if (!url.isValid())
        return false;
    QString const scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && isThisComputer(url);
}

bool QWebClient::isThisComputer(QUrl const &url)
{
    QString const host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

// Qt's error texts quote the URL; a password in it must not reach a message
// box or a log through them.
QString QWebClient::withoutPassword(QString text) const
{
    if (m_url.password().isEmpty())
        return text;
    QString const shown = m_url.toString(QUrl::RemovePassword);
    for (QUrl::FormattingOptions form :
         {QUrl::FormattingOptions(QUrl::PrettyDecoded), QUrl::FormattingOptions(QUrl::FullyEncoded)})
        text.replace(m_url.toString(form), shown);
    return text;
}

// name=value pairs in the order added, joined by "&"; everything but the
// unreserved characters is percent-encoded from UTF-8, so a blank becomes
// %20 and a "+" stays a plus sign at the server.
QByteArray QWebClient::urlEncodedBody() const
{
    QByteArray body;
    for (auto const &item : m_items) {
        if (!body.isEmpty())
            body += '&';
        body += QString::fromLatin1(item.first).toUtf8().toPercentEncoding();
        body += '=';
        body += QString::fromLatin1(item.second).toUtf8().toPercentEncoding();
    }
    return body;
}

// The items' parts in the order added, then the upload file when a path is
// given. Null with errorString set when the file cannot be opened.
QHttpMultiPart *QWebClient::buildMultipart()
{
    auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    multipart->setBoundary(newBoundary());
    for (auto const &item : m_items) {
        QHttpPart part;
        part.setRawHeader("Content-Disposition",
                          "form-data; name=\"" + escapeHeaderParameter(item.first) + '"');
        part.setBody(item.second);
        multipart->append(part);
    }
    if (!m_uploadPath.isEmpty()) {
        auto *file = new QFile(m_uploadPath, multipart);
        if (!file->open(QIODevice::ReadOnly)) {
            fail(QNetworkReply::ContentAccessDenied,
                 tr("Cannot open the file %1 for upload: %2").arg(m_uploadPath, file->errorString()));
            delete multipart;
            return nullptr;
        }
        QHttpPart part;
        part.setRawHeader("Content-Disposition",
                          "form-data; name=\"" + escapeHeaderParameter(m_uploadPartName.toLatin1())
                              + "\"; filename=\"" + escapeHeaderParameter(m_uploadFileName.toLatin1()) + '"');
        part.setBodyDevice(file);
        multipart->append(part);
    }
    return multipart;
}

// Sends one POST with either the bytes or the multipart body (which it takes
// over) and waits for the end. Fills the outcome; true on success.
bool QWebClient::send(QNetworkRequest const &request, QByteArray const *body, QHttpMultiPart *multipart)
{
    if (m_reply) {
        delete multipart;
        fail(QNetworkReply::ProtocolInvalidOperationError, tr("A request of this client is already under way."));
        return false;
    }

    // Qt's requests and replies, over an exchange that frames the answer itself, so that an answer
    // cut short is never taken for a whole one.
    m_manager = new HttpExchangeManager(this);
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_reply = multipart ? m_manager->post(request, multipart) : m_manager->post(request, *body);
    if (multipart)
        multipart->setParent(m_reply);

    connect(m_reply, &QNetworkReply::sslErrors, this, &QWebClient::onSslError);
    // Once the whole body is out, or the answer begins, the service may have the request.
    connect(m_reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        if (total >= 0 && sent >= total)
            m_requestSent = true;
    });
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] { m_requestSent = true; });
    // The body is taken while it arrives, up to the limit: an answer that announces or brings
    // more is refused at once, before it fills the memory.
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        QVariant const length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_maxReplyBytes)
            refuseOversizedReply();
    });
    connect(m_reply, &QNetworkReply::readyRead, this, [this] { takeReplyBytes(); });

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    connect(m_reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(&timer, &QTimer::timeout, &loop, [this, &timedOut] {
        timedOut = true;
        m_reply->abort();
    });
    timer.start(m_timeoutMs);
    if (!m_reply->isFinished()) {
        WaitObserver *const observer = s_waitObserver;
        QWidget *const inputWindow = observer ? observer->waitStarted(*this) : nullptr;
        {
            std::unique_ptr<UserInputBlocker> blocker;
            if (m_blockUserInput)
                blocker.reset(new UserInputBlocker(inputWindow));
            // Cancelled while the observer was setting up: the reply is over already.
            if (!m_reply->isFinished())
                loop.exec();
        }
        if (observer)
            observer->waitEnded(*this);
    }
    timer.stop();

    m_httpStatus = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    takeReplyBytes();
    bool ok = false;
    if (timedOut) {
        fail(QNetworkReply::TimeoutError,
             tr("The server did not answer within %n second(s).", nullptr, (m_timeoutMs + 999) / 1000));
    } else if (m_replyTooLarge) {
        m_replyBody.clear();
        fail(QNetworkReply::UnknownContentError,
             tr("The answer of the server is larger than %1 and was not taken.")
                 .arg(QLocale::c().formattedDataSize(m_maxReplyBytes, 0, QLocale::DataSizeTraditionalFormat)));
    } else if (m_cancelled) {
        fail(QNetworkReply::OperationCanceledError,
             m_requestSent ? tr("Cancelled while waiting for the answer; the request may already have reached "
                                "the service.")
                           : tr("Cancelled before the request was sent."));
    } else if (m_reply->error() != QNetworkReply::NoError) {
        QString text = m_reply->errorString();
        if (!m_sslErrors.isEmpty())
            text += QLatin1String(": ") + m_sslErrors.join(QLatin1String("; "));
        fail(m_reply->error(), text);
    } else if (m_httpStatus < 200 || m_httpStatus >= 300) {
        // Only a 2xx status answers the request. Redirections are not followed: the service's
        // answer is not in a 3xx reply, whatever its body says.
        QString const reason = m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        QUrl const target = m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (m_httpStatus == 0)
            fail(QNetworkReply::ProtocolFailure, tr("The server gave no HTTP answer."));
        else if (m_httpStatus >= 300 && m_httpStatus < 400 && target.isValid())
            fail(QNetworkReply::ProtocolUnknownError,
                 tr("The server replied %1 %2 and sent the request elsewhere (%3); that is not followed.")
                     .arg(m_httpStatus)
                     .arg(reason, m_url.resolved(target).toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)));
        else
            fail(m_httpStatus >= 400 ? QNetworkReply::UnknownServerError : QNetworkReply::ProtocolUnknownError,
                 tr("The server replied %1 %2").arg(m_httpStatus).arg(reason));
    } else {
        ok = true;
    }

    delete m_reply; // and the multipart body with its upload file
    m_reply = nullptr;
    delete m_manager;
    m_manager = nullptr;
    return ok;
}

bool QWebClient::post(QString &reply, char const *credential, char const *scheme)
{
    resetOutcome();
    reply = QString();
    QNetworkRequest request(m_url);
    bool const authorized = setAuthorizationHeader(request, credential, scheme);
    if (authorized) {
        request.setRawHeader("Accept", kAcceptJson);
        if (!mayCarryCredentials(m_url)) {
            fail(QNetworkReply::ProtocolInvalidOperationError,
                 tr("Credentials are sent only over an encrypted (https) connection; %1 is not one.")
                     .arg(m_url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)));
            return false;
        }
    }

    bool ok;
    if (isMultipart()) {
        QHttpMultiPart *multipart = buildMultipart();
        if (!multipart)
            return false;
        ok = send(request, nullptr, multipart);
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QByteArray const body = urlEncodedBody();
        ok = send(request, &body, nullptr);
    }

    if (!m_replyBody.isEmpty()) {
        int const end = m_replyBody.indexOf('\0');
        reply = QString::fromUtf8(m_replyBody.constData(), end < 0 ? m_replyBody.size() : end);
    }
    return ok;
}

bool QWebClient::post(QString &reply, char const *credential)
{
    return credential ? post(reply, credential, "Basic") : post(reply, nullptr, nullptr);
}

int QWebClient::postSoapXML(QByteArray const &body, QString const &contentType, char const *user,
                            char const *password, std::string &reply)
{
    resetOutcome();
    reply.clear();
    QNetworkRequest request(m_url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    bool authorized = false;
    if (user && stricmp(user, kBearerSelector) == 0) {
        authorized = setAuthorizationHeader(request, password, "Bearer");
        request.setRawHeader("Accept", kAcceptJson);
    } else if (user) {
        authorized = setAuthorizationHeader(request, basicCredential(user, password).constData(), "Basic");
    }
    if (authorized && !mayCarryCredentials(m_url)) {
        fail(QNetworkReply::ProtocolInvalidOperationError,
             tr("Credentials are sent only over an encrypted (https) connection; %1 is not one.")
                 .arg(m_url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)));
        return 0;
    }
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setRawHeader("SOAPAction", "ucgrvbd");

    bool const ok = send(request, &body, nullptr);
    reply.assign(m_replyBody.constData(), static_cast<size_t>(m_replyBody.size()));
    return ok ? 1 : 0;
}

int QWebClient::postSoapXML(std::string const &body, QString const &contentType, char const *user,
                            char const *password, std::string &reply)
{
    return postSoapXML(QByteArray(body.data(), static_cast<int>(body.size())), contentType, user, password,
                       reply);
}

int QWebClient::postAndExpectFileDownload(QDataStream *stream)
{
    resetOutcome();
    QNetworkRequest request(m_url);
    bool ok;
    if (isMultipart()) {
        QHttpMultiPart *multipart = buildMultipart();
        if (!multipart)
            return DownloadUploadUnreadable;
        ok = send(request, nullptr, multipart);
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QByteArray const body = urlEncodedBody();
        ok = send(request, &body, nullptr);
    }
    if (!ok)
        return DownloadFailed;
    if (stream) {
        int const written = stream->writeRawData(m_replyBody.constData(), m_replyBody.size());
        if (written != m_replyBody.size() || stream->status() != QDataStream::Ok) {
            fail(QNetworkReply::UnknownContentError, tr("The downloaded document could not be written."));
            return DownloadFailed;
        }
    }
    return DownloadOk;
}

void QWebClient::onSslError(QList<QSslError> const &errors)
{
    // Never ignored: the network layer aborts the request. Kept for the text.
    for (QSslError const &error : errors)
        m_sslErrors.append(error.errorString());
}
