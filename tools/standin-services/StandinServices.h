#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

// One HTTP request as a stand-in service received it.
struct StandinRequest
{
    QByteArray method;
    QByteArray path;                                // without the query
    QList<QPair<QByteArray, QByteArray>> headers;   // names in lower case, in the order received
    QByteArray body;                                // chunked bodies already joined
    QString service;                                // "filing", "print", "esign", "esign-status",
                                                    // "filing-report", "slip-batch" or "unknown"
    QStringList contractFaults;                     // what the contract check found wrong

    QByteArray header(QByteArray const &lowerCaseName) const;
};

// One part of a multipart/form-data body.
struct StandinMultipartPart
{
    QString name;
    QString fileName;   // empty for a plain form item
    QByteArray contentType;
    QByteArray body;
};

// Local stand-ins for the online services the program talks to: the tax agency's T3 filing
// service, the maker's print service, the Signara e-signature and filing-report service and the
// Wexrow slip-batch service. All four listen on one port of 127.0.0.1, so pointing the program's
// host settings (CRAHostProd, CRAHostTest, PrintServiceURL, SignaraURL, WexrowURL) at baseUrl()
// runs every online step on this machine.
//
// Each service checks the request against what the real service expects and answers the way the
// program expects. A request that breaks the contract is answered with HTTP 400 and a JSON
// {"errors": [...]} body naming the fault, and the fault is kept in the recorded request, so a test
// can both see the program's reaction and assert that the request was sound.
//
// Paths served:
//   POST /ebci/eftr/api/2026/efile/{t3,t3ath,t3rca,t3m,t3s}   T3 filing (application/json)
//   POST /api/v1/print                                        print a return file (multipart)
//   POST /api/v1/esign/requests                               Signara: request an e-signature
//   POST /api/v1/esign/status                                 Signara: status of a request
//   POST /api/v1/filing-reports                               Signara: report a filing
//   POST /api/v1/slips/batch/create                           Wexrow: T3 slip batch
class StandinServices : public QObject
{
    Q_OBJECT

public:
    enum class Mode {
        Answer,       // the service answers as a working service does
        Refuse,       // the service answers with its own refusal (filing: rejected with errors)
        Silent,       // the connection is accepted and never answered
        ServerError   // HTTP 500 with a short text body
    };

    // How every service's answer reaches the program: whole, or as a broken connection leaves it.
    enum class Cut {
        None,
        ShortOfLength,      // announces its Content-Length, sends the first half of the body, closes
        ChunkedWithoutEnd   // chunked: the whole body in one chunk, then closes without the last chunk
    };

    explicit StandinServices(QObject *parent = nullptr);
    ~StandinServices() override;

    // Listens on 127.0.0.1; port 0 picks a free one. False when the port cannot be bound.
    bool start(quint16 port = 0);
    void stop();
    bool isListening() const;
    quint16 port() const;
    // "http://127.0.0.1:<port>"
    QString baseUrl() const;

    // The filing service.
    void setFilingMode(Mode mode);
    void setConfirmationNumber(QString const &number);
    // Errors of a refused filing: code and message pairs.
    void setFilingErrors(QList<QPair<QString, QString>> const &errors);
    // The e-filer credentials the filing service accepts; a filing with others is refused with
    // the error code "AUTH". Empty texts accept any non-empty credentials.
    void setFilingCredentials(QString const &transmitterNumber, QString const &passwordId,
                              QString const &preparerNumber, QString const &preparerPassword);

    // The print service.
    void setPrintMode(Mode mode);

    // Signara and Wexrow: the bearer token they expect (empty: no authorization is checked).
    void setServiceToken(QByteArray const &token);
    void setSignaraMode(Mode mode);
    void setSignatureRequestId(int id);
    // Null: a status check answers "pending"; otherwise "completed" with this UTC time.
    void setSignatureCompletedAt(QDateTime const &utc);
    void setWexrowMode(Mode mode);

    // Every service's answers from now on (Cut::None to begin with).
    void setCut(Cut cut);

    QList<StandinRequest> const &requests() const;
    // The last request a service received; null when none.
    StandinRequest const *lastRequest(QString const &service) const;
    int requestCount(QString const &service) const;
    void clearRequests();

    // A small, valid one-page PDF; it holds bytes above 127, a zero byte and CR LF pairs, so a
    // copy that is not byte-for-byte shows.
    static QByteArray samplePdf();
    // Splits a multipart/form-data body; false when the content type or the body is malformed.
    static bool parseMultipart(QByteArray const &contentType, QByteArray const &body,
                               QList<StandinMultipartPart> &parts);

signals:
    void requestReceived(QString const &service);

private:
    struct Reply {
        int status = 200;
        QByteArray contentType = "application/json";
        QByteArray body;
        bool silent = false;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void handle(QTcpSocket *socket, StandinRequest &request);
    void send(QTcpSocket *socket, Reply const &reply);

    Reply serveFiling(StandinRequest &request);
    Reply servePrint(StandinRequest &request);
    Reply serveSignatureRequest(StandinRequest &request);
    Reply serveSignatureStatus(StandinRequest &request);
    Reply serveFilingReport(StandinRequest &request);
    Reply serveSlipBatch(StandinRequest &request);

    void checkBearer(StandinRequest &request) const;
    static Reply modeReply(Mode mode);
    static Reply faultReply(QStringList const &faults);

    QTcpServer *m_server = nullptr;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<QTcpSocket *> m_silentSockets;
    QList<StandinRequest> m_requests;

    Mode m_filingMode = Mode::Answer;
    QString m_confirmationNumber = QStringLiteral("T3CONF-20250001");
    QList<QPair<QString, QString>> m_filingErrors;
    QString m_transmitterNumber, m_passwordId, m_preparerNumber, m_preparerPassword;

    Mode m_printMode = Mode::Answer;
    QByteArray m_serviceToken;
    Mode m_signaraMode = Mode::Answer;
    int m_signatureRequestId = 4711;
    QDateTime m_signatureCompletedAt;
    Mode m_wexrowMode = Mode::Answer;
    Cut m_cut = Cut::None;
};
