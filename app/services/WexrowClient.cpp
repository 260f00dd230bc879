#include "services/WexrowClient.h"

#include "services/OnlineServiceCall.h"

#include <QCoreApplication>

QString CWexrowClient::batchUrl(QString const &baseUrl)
{
    return OnlineServiceCall::joinUrl(baseUrl, QStringLiteral("/api/v1/slips/batch/create"));
}

CWexrowClient::Result CWexrowClient::sendSlipBatch(QString const &baseUrl, QString const &token,
                                                   nlohmann::ordered_json const &batch, int timeoutMs)
{
    Result result;
    QString const url = batchUrl(baseUrl);
    if (url.isEmpty()) {
        result.message = QCoreApplication::translate("CWexrowClient", "No Wexrow service is set in the preferences.");
        return result;
    }
    CServiceResult const outcome = OnlineServiceCall::postJson(url, batch.dump(), token, timeoutMs);
    if (!outcome.ok) {
        result.message = outcome.message;
        return result;
    }
    auto const &reply = outcome.reply;
    // A reply that names a status other than "accepted" is the service's refusal.
    if (reply.is_object() && reply.contains("status") && reply["status"].is_string()
        && reply["status"].get<std::string>() != "accepted") {
        result.message = OnlineServiceCall::serviceReason(reply);
        if (result.message.isEmpty())
            result.message = QCoreApplication::translate("CWexrowClient", "Wexrow did not accept the batch (%1).")
                                 .arg(QString::fromStdString(reply["status"].get<std::string>()));
        return result;
    }
    result.ok = true;
    if (reply.is_object() && reply.contains("batch_id") && reply["batch_id"].is_string())
        result.batchId = QString::fromStdString(reply["batch_id"].get<std::string>());
    return result;
}
