/*
 * Posts a batch of slips as JSON to the Wexrow service and turns the answer into a Result.
 * sendSlipBatch builds the address, posts, and hands the outcome straight to judgeBatch, which
 * does no network work itself and needs only a CServiceResult. No state is kept between calls, and
 * each failure comes back as a message.
 */
#include "services/WexrowClient.h"

#include "services/OnlineServiceCall.h"

#include <QCoreApplication>
#include <nlohmann/json.hpp>

#include <string>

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
    return judgeBatch(OnlineServiceCall::postJson(url, batch.dump(), token, timeoutMs));
}

CWexrowClient::Result CWexrowClient::judgeBatch(CServiceResult const &outcome)
{
    Result result;
    if (!outcome.ok) {
        result.message = outcome.message;
        return result;
    }
    auto const &reply = outcome.reply;
    // The batch is taken only when the service says "accepted"; any other status, or none, is
    // its refusal or an answer of something else.
    auto const status = reply.find("status");
    // The type is tested before get, which throws on a value that is not a string: a status of 1
    // is refused without an exception. The match is exact, so "Accepted" is refused too.
    if (status == reply.end() || !status->is_string() || status->get<std::string>() != "accepted") {
        result.message = OnlineServiceCall::serviceReason(reply);
        if (result.message.isEmpty() && status != reply.end() && status->is_string())
            result.message = QCoreApplication::translate("CWexrowClient", "Wexrow did not accept the batch (%1).")
                                 .arg(QString::fromStdString(status->get<std::string>()));
        if (result.message.isEmpty())
            result.message = QCoreApplication::translate("CWexrowClient",
                                                         "Wexrow answered without accepting the batch.");
        return result;
    }
    // A missing or non-text batch_id does not undo the acceptance: ok is true with an empty
    // batchId, which callers must allow for.
    result.ok = true;
    if (reply.contains("batch_id") && reply["batch_id"].is_string())
        result.batchId = QString::fromStdString(reply["batch_id"].get<std::string>());
    return result;
}
