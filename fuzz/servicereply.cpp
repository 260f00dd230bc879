// The answers of the online services, as the calls judge them: the first byte picks the HTTP
// status the answer came with, the rest is its body.

#include "FuzzSupport.h"

#include "filing/T3FilingTransmitter.h"
#include "services/OnlineServiceCall.h"
#include "services/SignaraClient.h"
#include "services/WexrowClient.h"

#include <nlohmann/json.hpp>

namespace {

// The 0 lies outside 200 to 299, so it is judged as not sent, like the 3xx to 5xx entries.
constexpr int kStatuses[] = {200, 201, 204, 301, 302, 304, 400, 401, 422, 500, 503, 0};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const *data, size_t size)
{
    FuzzSupport::environment();
    if (size == 0)
        return 0;
    // The remainder keeps any byte inside the table: 14 % 12 = 2 picks 204.
    int const status = kStatuses[data[0] % (sizeof kStatuses / sizeof kStatuses[0])];
    bool const sent = status >= 200 && status < 300;
    QByteArray const body = FuzzSupport::bytesOf(data + 1, size - 1);

    // The token the request carried, which a refusal may quote back in any of its forms.
    QString const token = QStringLiteral("tok-FUZZ");
    CServiceResult outcome;
    OnlineServiceCall::judgeJsonReply(outcome, sent, status, sent ? QString() : QStringLiteral("failed"), body, token);
    // The reply is searched as dumped text, so a token nested at any depth or used as a key is
    // found. The replace handler matters: the default one throws on a string that is not valid
    // UTF-8.
    if (outcome.body.contains(token.toUtf8()) || outcome.message.contains(token)
        || QString::fromStdString(outcome.reply.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace))
               .contains(token))
        FuzzSupport::broken("the token quoted back survives in the result");
    // This holds one way only: a 2xx answer with a JSON object may still be judged a failure.
    if (outcome.ok && (!sent || !outcome.reply.is_object()))
        FuzzSupport::broken("success without a 2xx JSON object");
    if (!outcome.ok && outcome.message.isEmpty())
        FuzzSupport::broken("a failure without a reason");

    CT3FilingTransmitter::Result const filing = CT3FilingTransmitter::judge(outcome);
    if (filing.accepted && (!outcome.ok || filing.confirmationNumber.isEmpty()))
        FuzzSupport::broken("a filing accepted without a confirmation number");
    if (!filing.accepted && filing.message.isEmpty())
        FuzzSupport::broken("a filing refused without a reason");

    QString reportMessage;
    // Fires only when judgeReport returns false on a good outcome. Testing outcome.ok before
    // value() matters, since value() throws on JSON that is not an object; a missing status gives
    // null, which differs from "received".
    if (CSignaraClient::judgeReport(outcome, reportMessage) != outcome.ok && outcome.ok
        && outcome.reply.value("status", nlohmann::ordered_json()) == "received")
        FuzzSupport::broken("a received report judged as not received");

    CWexrowClient::Result const batch = CWexrowClient::judgeBatch(outcome);
    if (batch.ok && !outcome.ok)
        FuzzSupport::broken("a batch accepted on a failed answer");

    // judgeStatus gets the bare reply, without the outcome's verdict, so it is called for good
    // outcomes only.
    if (outcome.ok) {
        CSignaraClient::StatusResult const signature = CSignaraClient::judgeStatus(outcome.reply);
        if (signature.completed && !signature.completedAtUtc.isValid())
            FuzzSupport::broken("a signature completed without a time");
    }
    // The result is dropped: the call only has to survive whatever reply is there, a failed
    // answer's included.
    OnlineServiceCall::serviceReason(outcome.reply);
    return 0;
}
