/*
 * Sends signature requests, status queries and filing reports to Signara, and reduces each answer
 * to a result with a message. Each request builds its URL, goes out through OnlineServiceCall and
 * then has its reply searched for the key that proves success, because an ok outcome there says
 * only that a JSON object came back. judgeStatus and judgeReport hold their reply rules apart from
 * the network, so they work on a ready-made reply. Nothing is kept between calls: the caller
 * stores the request id and brings it back for the status query.
 */
#include "services/SignaraClient.h"

#include "services/OnlineServiceCall.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimeZone>
#include <nlohmann/json.hpp>

#include <string>

using ojson = nlohmann::ordered_json;

namespace {

QString trSignara(char const *text)
{
    return QCoreApplication::translate("CSignaraClient", text);
}

} // namespace

CSignaraClient::RequestResult CSignaraClient::requestESignature(
    QString const &baseUrl, QString const &token, QString const &pdfPath,
    QList<QPair<QByteArray, QByteArray>> const &items, int timeoutMs)
{
    RequestResult result;
    QString const url = OnlineServiceCall::joinUrl(baseUrl, QStringLiteral("/api/v1/esign/requests"));
    // An empty URL means that the setting itself is blank, since joinUrl otherwise returns at
    // least a scheme and the path.
    if (url.isEmpty()) {
        result.message = trSignara("No Signara service is set in the preferences.");
        return result;
    }
    if (!QFileInfo(pdfPath).isFile()) {
        result.message = trSignara("The document to sign cannot be found.");
        return result;
    }
    // The name sent with the document is the bare file name, without the folders of pdfPath.
    CServiceResult const outcome = OnlineServiceCall::postMultipart(
        url, items, pdfPath, QFileInfo(pdfPath).fileName(), QStringLiteral("document"), token, timeoutMs);
    if (!outcome.ok) {
        result.message = outcome.message;
        return result;
    }
    auto const &reply = outcome.reply;
    // Only a JSON integer is taken as the id. A text "12" or a fraction 12.0 is refused rather
    // than converted, so a successful result holds the number as the service wrote it.
    if (reply.is_object() && reply.contains("sr_id") && reply["sr_id"].is_number_integer()) {
        result.srId = reply["sr_id"].get<qint64>();
        result.ok = true;
        return result;
    }
    // The reply is an object here but has no usable id; it may still explain itself, as
    // {"message":"Quota used up"} does.
    result.message = OnlineServiceCall::serviceReason(reply);
    if (result.message.isEmpty())
        result.message = trSignara("Signara answered without a request id.");
    return result;
}

CSignaraClient::StatusResult CSignaraClient::checkESignatureStatus(QString const &baseUrl,
                                                                   QString const &token,
                                                                   QString const &srIdText,
                                                                   int timeoutMs)
{
    StatusResult result;
    bool isNumber = false;
    // The whole trimmed text must be a decimal number that fits 64 bits: " 42 " gives 42, while
    // "", "42a" or a number too large ends the call before a request is made.
    qint64 const srId = srIdText.trimmed().toLongLong(&isNumber);
    if (!isNumber) {
        result.message = trSignara("The E-Signature request id \"%1\" is not valid.").arg(srIdText.trimmed());
        return result;
    }
    QString const url = OnlineServiceCall::joinUrl(baseUrl, QStringLiteral("/api/v1/esign/status"));
    if (url.isEmpty()) {
        result.message = trSignara("No Signara service is set in the preferences.");
        return result;
    }
    // The double braces build an object with one pair, so the body is {"sr_id":42} with the id as
    // a number, not as text.
    CServiceResult const outcome =
        OnlineServiceCall::postJson(url, ojson{{"sr_id", srId}}.dump(), token, timeoutMs);
    if (!outcome.ok) {
        result.message = outcome.message;
        return result;
    }
    return judgeStatus(outcome.reply);
}

// Here ok means that a status was read, not that the form is signed. {"status":"pending"} gives ok
// without completed and no message. A completion time that cannot be read also leaves ok true and
// completed false, but sets a message, which a caller should show in place of the bare status.
CSignaraClient::StatusResult CSignaraClient::judgeStatus(ojson const &reply)
{
    StatusResult result;
    if (!reply.is_object() || !reply.contains("status") || !reply["status"].is_string()) {
        result.message = OnlineServiceCall::serviceReason(reply);
        if (result.message.isEmpty())
            result.message = trSignara("Signara answered without a status.");
        return result;
    }
    result.ok = true;
    result.status = QString::fromStdString(reply["status"].get<std::string>());
    if (result.status == QLatin1String("completed") && reply.contains("completed_at_utc")
        && reply["completed_at_utc"].is_string()) {
        result.completedAtUtc = parseUtc(QString::fromStdString(reply["completed_at_utc"].get<std::string>()));
        result.completed = result.completedAtUtc.isValid();
        if (!result.completed)
            result.message = trSignara("Signara gave a signing time that cannot be read.");
    }
    return result;
}

// The texts in the report must be valid UTF-8, because dump() throws on other bytes.
bool CSignaraClient::reportFiling(QString const &baseUrl, QString const &token, ojson const &report,
                                  int timeoutMs, QString &message)
{
    QString const url = OnlineServiceCall::joinUrl(baseUrl, QStringLiteral("/api/v1/filing-reports"));
    if (url.isEmpty()) {
        message = trSignara("No Signara service is set in the preferences.");
        return false;
    }
    return judgeReport(OnlineServiceCall::postJson(url, report.dump(), token, timeoutMs), message);
}

bool CSignaraClient::judgeReport(CServiceResult const &outcome, QString &message)
{
    // Copied first so that a failed call keeps its reason. For an ok outcome this text is empty,
    // which leaves message empty when the report is confirmed.
    message = outcome.message;
    if (!outcome.ok)
        return false;
    auto const &reply = outcome.reply;
    auto const status = reply.find("status");
    // The match is exact: an answer such as {"status":"queued"} counts as not received, even
    // though the request itself succeeded.
    if (status != reply.end() && status->is_string() && status->get<std::string>() == "received")
        return true;
    message = OnlineServiceCall::serviceReason(reply);
    if (message.isEmpty())
        message = trSignara("Signara answered without confirming that it received the report.");
    return false;
}

// An unreadable text gives an invalid QDateTime instead of an error; judgeStatus relies on that
// when it sets completed from isValid().
QDateTime CSignaraClient::parseUtc(QString const &text)
{
    QString const trimmed = text.trimmed();
    QDateTime at = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (!at.isValid())
        at = QDateTime::fromString(trimmed, Qt::ISODate);
    if (!at.isValid())
        return QDateTime();
    // A time given without a zone is UTC, as the key's name says.
    if (at.timeSpec() == Qt::LocalTime)
        at.setTimeSpec(Qt::UTC);
    // A time with an offset is converted, so 10:00 at +02:00 becomes 08:00. One without a zone was
    // only relabelled above and keeps its clock reading of 10:00.
    return at.toUTC();
}
