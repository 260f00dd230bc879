#pragma once

// The HTTP/1.1 exchange under QWebClient (internal to formkit).
//
// Qt's own HTTP layer takes a reply that the server cut short for a complete one when the end of
// the connection comes with the last bytes: a body shorter than its Content-Length, or a chunked
// body without its last chunk, then finishes without an error, and a broken answer (a filing's
// reply, half a PDF) passes as the service's. This exchange frames the answer itself: it reads
// the status line, the headers and the body by its Content-Length, its chunks or the end of the
// connection, and reports a body that ends early, one longer than it announced and a chunked body
// that never ends as failures with their own texts.
//
// It is a QNetworkReply made by HttpExchangeManager for the POST requests over http and https,
// so that the client keeps Qt's requests, multipart bodies, signals and error codes. One
// connection per request ("Connection: close"); no redirect is followed, nothing is cached,
// no content coding is asked for ("Accept-Encoding: identity"), TLS errors are never ignored.

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>

class QAbstractSocket;
class QIODevice;

class HttpExchangeManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation operation, QNetworkRequest const &request,
                                 QIODevice *outgoingData) override;
};

class HttpExchangeReply : public QNetworkReply
{
    Q_OBJECT

public:
    // Sends the request with the body (read from its current position to its end; null for none)
    // once control returns to the event loop.
    HttpExchangeReply(QNetworkRequest const &request, QIODevice *body, QObject *parent);
    ~HttpExchangeReply() override;

    void abort() override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(char const *data, qint64 size) override;

private:
    enum class Stage { Connecting, StatusLine, Headers, Body, Done };
    enum class Framing { None, Length, Chunked, UntilClose };
    enum class ChunkStage { SizeLine, Data, DataEnd, Trailer };

    void start();
    void sendHead();
    void sendMoreBody();
    void onBytesWritten(qint64 bytes);
    void onReadyRead();
    void onSocketError();
    void onEndOfConnection();
    // Parses what has come; false once the exchange has ended.
    bool parse();
    bool parseStatusLine();
    bool parseHeaders();
    bool parseBody();
    bool parseChunked();
    // The next line of m_in without its CRLF (or LF); false while none is complete.
    bool takeLine(QByteArray &line);
    void beginBody();
    void deliver(QByteArray const &bytes);
    void succeed();
    void fail(NetworkError code, QString const &text);
    void finish();

    QAbstractSocket *m_socket = nullptr;
    QByteArray m_head;        // the request line and headers
    QIODevice *m_body = nullptr;
    qint64 m_bodySize = 0;
    qint64 m_headSize = 0;
    qint64 m_written = 0;
    bool m_headSent = false;

    Stage m_stage = Stage::Connecting;
    Framing m_framing = Framing::None;
    ChunkStage m_chunkStage = ChunkStage::SizeLine;
    qint64 m_announced = -1;  // the Content-Length
    qint64 m_remaining = 0;   // of the body (by length) or of the chunk
    qint64 m_received = 0;    // body bytes received
    int m_headerBytes = 0;
    int m_status = 0;
    QByteArray m_lastHeader;  // for a folded header line
    QByteArray m_in;          // bytes received, not yet parsed
    QByteArray m_out;         // body bytes not yet read by the caller
};
