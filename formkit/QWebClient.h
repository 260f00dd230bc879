#pragma once

#include "formkit_global.h"

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPair>
#include <QSslError>
#include <QString>
#include <QUrl>

#include <string>

class QDataStream;
class QHttpMultiPart;
class QNetworkAccessManager;
class QNetworkRequest;
class QWidget;

// The program's one HTTP and HTTPS client. A caller makes a client for one
// URL, adds form items (and names a file to upload), sends one POST and gets
// the reply; the request operations return only when the reply has finished,
// has failed or has timed out. Each request uses a network manager of its own
// and waits in a local event loop on the calling (GUI) thread.
//
// Modes: the client builds a multipart/form-data body when it was made with
// the multipart flag or with an upload file name, and a URL-encoded body
// otherwise. Form items accumulate for the client's life: a second request
// sends the earlier items again, so callers use a new client per request.
//
// Outcome: a request succeeds only with an HTTP status from 200 to 299 and a
// whole answer; every request operation reports failure on a network error, a
// TLS error, a time-out, a reply body above the size limit (setMaxReplySize),
// an answer cut short (a body shorter than its Content-Length, a chunked body
// without its last chunk: RemoteHostClosedError), a body longer than its
// Content-Length (ProtocolFailure) or any other status, 3xx included:
// redirects are not followed, so a redirect never carries the answer. The
// answer is framed by the client's own HTTP/1.1 exchange (HttpExchange.h), one
// connection per request. The status, Qt's error code and an error text of the
// last request are then available from httpStatus(), networkError() and
// errorString(), and whatever body the server sent (an error page too) from
// replyBody(). TLS errors are never ignored.
//
// Credentials: an Authorization header is only ever sent over https, or over
// plain http to a loopback address (127.0.0.0/8, ::1, "localhost"); any other
// request that would carry one is refused before anything is sent. The client
// writes nothing to a log, and error texts do not contain a password that the
// URL carries.
//
// Waiting: while a request waits, the local event loop keeps delivering the
// program's events (painting, timers, sockets), but by default the user's
// input is blocked: mouse clicks, key presses, wheel, shortcuts and window
// close requests from the desktop are discarded until the request ends, as a
// modal dialog would do, so that a return cannot be edited, closed or saved
// half-way and a double click cannot send a request twice. Typical use:
//
//     QWebClient client(url, false);
//     client.addQueryItem("name", "value");
//     QApplication::setOverrideCursor(Qt::WaitCursor);   // the client sets none
//     QString reply;
//     bool const sent = client.post(reply, token, "Bearer");
//     QApplication::restoreOverrideCursor();
//     if (!sent)
//         show the operation's own message, with client.errorString() and
//         client.httpStatus() as details
//
// A caller that must keep a window usable during the wait calls
// setBlockUserInput(false) first and then guards its own state.
//
// Progress and Cancel: a WaitObserver installed with setWaitObserver is told
// when any client's request starts waiting and when the wait ends; the window
// it names (a progress dialog) keeps taking the user's input while every other
// window's is blocked, and its Cancel calls cancel() on the client. A
// cancelled request fails with QNetworkReply::OperationCanceledError, and
// requestSent() then tells whether the service may have received it.
//
// Time-out: every request ends, at the latest, the time-out after it started
// (defaultTimeout() unless setTimeout was called; one minute to begin with).
// A request that times out is aborted and reported with
// QNetworkReply::TimeoutError.
class FORMKIT_EXPORT QWebClient : public QObject
{
    Q_OBJECT

public:
    enum { DefaultTimeoutMs = 60000 };
    // The largest reply body a client takes unless told otherwise: 16 MiB.
    enum : qint64 { DefaultMaxReplyBytes = 16 * 1024 * 1024 };

    // Codes of postAndExpectFileDownload.
    enum DownloadResult {
        DownloadOk = 0,
        DownloadFailed = 99,         // request failed or the stream would not take the bytes
        DownloadUploadUnreadable = 106 // the upload file cannot be opened; nothing sent
    };

    // The URL is Latin-1 text, parsed tolerantly.
    QWebClient(char const *url, bool multipart);
    // Multipart exactly when fileName is not empty: the file at path is then
    // sent as the last part, named partName, with the given file name. Null
    // pointers give empty texts; path is in the file system's encoding
    // (QFile::encodeName), the other texts are Latin-1.
    QWebClient(char const *url, char const *path, char const *fileName, char const *partName);
    ~QWebClient() override;

    QWebClient(QWebClient const &) = delete;
    QWebClient &operator=(QWebClient const &) = delete;

    // Adds a form item (both texts Latin-1): a part of its own in multipart
    // mode, a name=value pair of the URL-encoded body otherwise.
    void addQueryItem(char const *name, char const *value);

    // Posts the form items (and the upload file). When both credential and
    // scheme are given (not null, not empty) sends "Authorization: <scheme>
    // <credential>" and "Accept: application/json". The reply text is the
    // UTF-8 body up to its first zero byte, a null text when the body is
    // empty; it is set on failure too. Returns true on success.
    bool post(QString &reply, char const *credential, char const *scheme);
    // The credential, as given, with the scheme "Basic"; none when null.
    bool post(QString &reply, char const *credential = nullptr);

    // Posts the body unchanged with the given content type, its length and
    // "SOAPAction: ucgrvbd". When user is "authorization_bearer" (any case)
    // password is a bearer token ("Accept: application/json" is sent then in
    // any case); otherwise a given user is sent as Basic credentials of
    // user (Latin-1), ":" and password (UTF-8). reply receives every byte of
    // the reply body. Returns 1 on success, 0 on failure.
    int postSoapXML(QByteArray const &body, QString const &contentType, char const *user,
                    char const *password, std::string &reply);
    int postSoapXML(std::string const &body, QString const &contentType, char const *user,
                    char const *password, std::string &reply);

    // Sends like post, without credentials, and on success writes the reply
    // body raw into the stream (no length before it), so that the file behind
    // the stream holds exactly the document. Nothing is written on failure.
    // Returns a DownloadResult code.
    int postAndExpectFileDownload(QDataStream *stream);

    // Time-out of this client's requests in milliseconds; 0 or less restores
    // the default.
    void setTimeout(int milliseconds);
    int timeout() const;
    // Program-wide default time-out of new clients (for the setting);
    // 0 or less restores one minute.
    static void setDefaultTimeout(int milliseconds);
    static int defaultTimeout();

    // The largest reply body this client takes (DefaultMaxReplyBytes to begin
    // with; 0 or less restores it). A reply that announces or brings more is
    // aborted while it arrives and fails with UnknownContentError.
    void setMaxReplySize(qint64 bytes);
    qint64 maxReplySize() const;

    void setBlockUserInput(bool block);
    bool blocksUserInput() const;

    // Told of the wait of every client's requests, for a progress display
    // with a Cancel button. Observers are called on the GUI thread.
    class FORMKIT_EXPORT WaitObserver
    {
    public:
        virtual ~WaitObserver();
        // A request of the client starts waiting for its reply. The window
        // returned (null for none) keeps taking the user's input while the
        // client blocks it elsewhere.
        virtual QWidget *waitStarted(QWebClient &client) = 0;
        // The wait has ended: answered, failed, timed out or cancelled.
        virtual void waitEnded(QWebClient &client) = 0;
    };
    // Installs the observer of every client's requests (not owned); null
    // removes it. Returns the observer that was installed before.
    static WaitObserver *setWaitObserver(WaitObserver *observer);
    static WaitObserver *waitObserver();

    // Ends the request under way at once (from a Cancel button): its operation
    // returns failure with OperationCanceledError. Nothing happens when no
    // request is under way.
    void cancel();
    // Whether the last request was cancelled.
    bool wasCancelled() const;
    // Whether the last request went out in full, or an answer began to come:
    // the service may then have received it even though the request failed
    // (cancelled, timed out, cut off).
    bool requestSent() const;

    // Whether the URL names this computer: "localhost" or a loopback address
    // (127.0.0.0/8, ::1).
    static bool isThisComputer(QUrl const &url);
    // Whether a request to the URL may carry credentials (a password, a token):
    // over https, or over plain http only to this computer. The one rule for
    // every request that carries them, this client's and the T3 filing's; an
    // invalid URL may carry none.
    static bool mayCarryCredentials(QUrl const &url);

    // Outcome of the last request. httpStatus is 0 when no HTTP reply came;
    // networkError is Qt's code (TimeoutError after the time-out,
    // ProtocolInvalidOperationError when credentials were refused);
    // errorString is empty after a success.
    int httpStatus() const;
    QNetworkReply::NetworkError networkError() const;
    QString errorString() const;
    QByteArray const &replyBody() const;

private slots:
    void onSslError(QList<QSslError> const &errors);

private:
    bool isMultipart() const;
    void resetOutcome();
    void fail(QNetworkReply::NetworkError code, QString const &text);
    QString withoutPassword(QString text) const;
    QByteArray urlEncodedBody() const;
    QHttpMultiPart *buildMultipart();
    bool send(QNetworkRequest const &request, QByteArray const *body, QHttpMultiPart *multipart);
    void takeReplyBytes();
    void refuseOversizedReply();

    QNetworkAccessManager *m_manager = nullptr;
    QNetworkReply *m_reply = nullptr;
    QList<QPair<QByteArray, QByteArray>> m_items; // form items in the order added
    QUrl m_url;
    QString m_uploadPath;
    QString m_uploadFileName;
    QString m_uploadPartName;
    bool m_multipart = false;
    int m_timeoutMs;
    bool m_blockUserInput = true;
    bool m_cancelled = false;
    bool m_requestSent = false;
    qint64 m_maxReplyBytes = DefaultMaxReplyBytes;
    bool m_replyTooLarge = false;

    int m_httpStatus = 0;
    QNetworkReply::NetworkError m_networkError = QNetworkReply::NoError;
    QString m_errorString;
    QByteArray m_replyBody;
    QStringList m_sslErrors;
};
