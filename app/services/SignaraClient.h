#pragma once

#include "services/OnlineServiceCall.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

#include <nlohmann/json_fwd.hpp>

// The Signara service: electronic-signature requests for form T183, their status, and the
// report of a filing. Requests carry the Signara token as a bearer credential.
//
//   POST <SignaraURL>/api/v1/esign/requests   multipart: the items, then the PDF as "document";
//                                             answers {"sr_id": <integer>, ...}
//   POST <SignaraURL>/api/v1/esign/status     {"sr_id": <integer>}; answers {"status": ...} and,
//                                             once signed, "completed_at_utc" (ISO, UTC)
//   POST <SignaraURL>/api/v1/filing-reports   a JSON report of one filing; answers
//                                             {"status": "received"}
class CSignaraClient
{
public:
    struct RequestResult {
        bool ok = false;
        qint64 srId = 0;
        QString message;
    };
    struct StatusResult {
        bool ok = false;
        QString status;             // as the service gave it
        bool completed = false;     // "completed" with a readable "completed_at_utc"
        QDateTime completedAtUtc;   // valid when completed
        QString message;            // the reason of a failure
    };

    // Sends the PDF at pdfPath for signature with the given form items.
    static RequestResult requestESignature(QString const &baseUrl, QString const &token,
                                           QString const &pdfPath,
                                           QList<QPair<QByteArray, QByteArray>> const &items,
                                           int timeoutMs);
    // Asks for the status of a request; the id is the decimal text stored in the return.
    static StatusResult checkESignatureStatus(QString const &baseUrl, QString const &token,
                                              QString const &srIdText, int timeoutMs);
    // Reports a filing; false with the reason in message when the service did not take it.
    static bool reportFiling(QString const &baseUrl, QString const &token,
                             nlohmann::ordered_json const &report, int timeoutMs, QString &message);

    // Reads an ISO 8601 date and time given in UTC ("Z" or an offset; a text without either is
    // taken as UTC). Invalid when the text is not such a time.
    static QDateTime parseUtc(QString const &text);
    // The status reply judged (public for the tests of the reply rules).
    static StatusResult judgeStatus(nlohmann::ordered_json const &reply);
    // The filing report's reply judged: taken only when the JSON answer's "status" is "received".
    static bool judgeReport(CServiceResult const &outcome, QString &message);
};
