#pragma once

#include "services/OnlineServiceCall.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

// The Wexrow slip-batch service: one POST of the issued T3 slips to
// "<WexrowURL>/api/v1/slips/batch/create", with the Wexrow token as a bearer credential.
class CWexrowClient
{
public:
    struct Result {
        bool ok = false;
        QString batchId;    // the service's id of the batch, when it gave one
        QString message;    // the reason of a failure
    };

    static QString batchUrl(QString const &baseUrl);
    static Result sendSlipBatch(QString const &baseUrl, QString const &token,
                                nlohmann::ordered_json const &batch, int timeoutMs);
    // The reply judged: the batch is sent only on a JSON answer whose "status" is "accepted".
    static Result judgeBatch(CServiceResult const &outcome);
};
