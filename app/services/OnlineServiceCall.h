#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <nlohmann/json.hpp>

// The outcome of one request to an online service.
struct CServiceResult
{
    bool ok = false;                 // the service answered 2xx with a JSON object (the call's own
                                     // keys are judged by its caller)
    int httpStatus = 0;              // 0 when no HTTP reply came
    QString message;                 // why it failed, for the user; empty on success
    QByteArray body;                 // the reply body as received, the token masked
    nlohmann::ordered_json reply;    // the body as JSON; discarded (is_discarded()) when it is not JSON
    bool cancelled = false;          // the user cancelled the request while it waited
    bool requestSent = false;        // the request went out in full: the service may have it
};

// The common part of every online-service call: the URL built from a host setting, the request
// sent through QWebClient with the wait cursor and the client's input-blocking wait state, and the
// reply judged into one result with a reason the user can read. Credentials are sent in the
// Authorization header only and never appear in a result: a bearer token the service quotes back
// is masked (CSecretMask) in the body, its JSON and every reason taken from them.
namespace OnlineServiceCall {

// The largest answers taken: a JSON reply, and a PDF document of the print service.
constexpr qint64 kMaxJsonReplyBytes = 16 * 1024 * 1024;
constexpr qint64 kMaxPdfReplyBytes = 64 * 1024 * 1024;

// base + path: the base trimmed and without trailing slashes, "https://" put in front when it
// names no scheme. An empty base gives an empty URL.
QString joinUrl(QString const &base, QString const &path);

// Judges a reply: ok only when the request succeeded (a 2xx status, the body within its limit)
// and the body is a JSON object; otherwise the message says why. The bearer token the request
// carried is masked in the body and the client's error first, so that no part of the result holds
// it where the service quoted it back.
void judgeJsonReply(CServiceResult &result, bool sent, int httpStatus, QString const &clientError,
                    QByteArray const &body, QString const &bearerToken = QString());

// Posts a JSON body ("application/json"), with a bearer token when one is given.
CServiceResult postJson(QString const &url, std::string const &body, QString const &bearerToken,
                        int timeoutMs);

// Posts a multipart form: the items in order, then the file (when filePath is not empty) as the
// part partName with the given file name; a bearer token when one is given.
CServiceResult postMultipart(QString const &url, QList<QPair<QByteArray, QByteArray>> const &items,
                             QString const &filePath, QString const &fileName,
                             QString const &partName, QString const &bearerToken, int timeoutMs);

// The reason a service gave in a JSON reply: the messages of "errors" (objects with "message"
// and maybe "code", or plain texts), or "message", or "error"; empty when there is none.
QString serviceReason(nlohmann::ordered_json const &reply);

// The text shown for a request that failed: the service's reason when it gave one, otherwise the
// client's error text, with the HTTP status when there was one.
QString failureText(int httpStatus, QString const &clientError, nlohmann::ordered_json const &reply);

} // namespace OnlineServiceCall

// Shows the wait cursor for its lifetime (when the program has a GUI).
class CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(CWaitCursor const &) = delete;
    CWaitCursor &operator=(CWaitCursor const &) = delete;

private:
    bool m_set = false;
};
