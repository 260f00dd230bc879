/*
 * Sends JSON or multipart requests through QWebClient and turns what comes back into one
 * CServiceResult. postJson and postMultipart set up a client, send under a wait cursor and pass
 * the finished client to judge, which hands its state to judgeJsonReply. There the token is masked
 * before a reason is taken from the reply, so that order must stay. The words for the user come
 * from failureText, which prefers the service's own reason to the client's error text.
 */
#include "services/OnlineServiceCall.h"

#include "log/CSecretMask.h"

#include "QWebClient.h"

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QUrl>
#include <nlohmann/json.hpp>

#include <vector>

using ojson = nlohmann::ordered_json;

namespace {

// The last argument turns exceptions off: an empty or malformed body gives a discarded value, for
// which is_object() is false, so callers test the type instead of catching.
ojson parseJson(QByteArray const &body)
{
    return ojson::parse(body.constData(), body.constData() + body.size(), nullptr, false);
}

// Every text of the JSON, keys too, masked: the escapes of JSON can write a secret in ways no
// masking of the bytes foresees. Without recursion, for a reply nested however deep.
void maskTexts(ojson &root, CSecretMask const &secrets)
{
    auto masked = [&secrets](std::string const &text) {
        return secrets.masked(QString::fromStdString(text)).toStdString();
    };
    // The list holds pointers into the tree. They stay valid because an object is rebuilt only
    // when it is taken from the list, before the addresses of its children are put on it.
    std::vector<ojson *> pending{&root};
    while (!pending.empty()) {
        ojson *value = pending.back();
        pending.pop_back();
        if (value->is_string()) {
            std::string const text = masked(value->get<std::string>());
            if (text != value->get_ref<std::string const &>())
                *value = text;
        } else if (value->is_object()) {
            // A key cannot be changed in place, so an object with a secret in a key is rebuilt in
            // the same order, its values moved rather than copied. Two keys that become equal by
            // masking end as one, holding the later value.
            bool keysHold = false;
            for (auto it = value->begin(); it != value->end() && !keysHold; ++it)
                keysHold = masked(it.key()) != it.key();
            if (keysHold) {
                ojson renamed = ojson::object();
                for (auto it = value->begin(); it != value->end(); ++it)
                    renamed[masked(it.key())] = std::move(it.value());
                *value = std::move(renamed);
            }
            for (auto &item : *value)
                pending.push_back(&item);
        } else if (value->is_array()) {
            for (auto &item : *value)
                pending.push_back(&item);
        }
    }
}

// Must run after the request has ended, since it reads the outcome from the client. The two flags
// are copied here because judgeJsonReply knows no client and leaves them alone.
void judge(CServiceResult &result, bool sent, QWebClient const &client, QByteArray const &token)
{
    OnlineServiceCall::judgeJsonReply(result, sent, client.httpStatus(), client.errorString(), client.replyBody(),
                                      QString::fromUtf8(token));
    result.cancelled = client.wasCancelled();
    result.requestSent = client.requestSent();
}

} // namespace

CWaitCursor::CWaitCursor()
{
    // Under a plain QCoreApplication, or with no application object, the cast gives null and the
    // cursor is left alone.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        m_set = true;
    }
}

CWaitCursor::~CWaitCursor()
{
    // Override cursors form a stack, so a restore without a matching set would take away a cursor
    // that other code had put there.
    if (m_set)
        QGuiApplication::restoreOverrideCursor();
}

namespace OnlineServiceCall {

// The message is not cleared on success, so result must come in fresh, as both senders pass it.
void judgeJsonReply(CServiceResult &result, bool sent, int httpStatus, QString const &clientError,
                    QByteArray const &body, QString const &bearerToken)
{
    // A refusal may name the token it was given: nothing the call gives its caller, body, JSON or
    // reason, keeps it, so no message box, log or history can show it.
    CSecretMask secrets;
    secrets.add(bearerToken);
    result.httpStatus = httpStatus;
    result.body = secrets.masked(body);
    result.reply = parseJson(result.body);
    if (!secrets.isEmpty())
        maskTexts(result.reply, secrets);
    // An array, a bare text or a number is valid JSON but still fails here, because callers look
    // up keys in the reply.
    result.ok = sent && result.reply.is_object();
    if (!sent)
        result.message = failureText(httpStatus, secrets.masked(clientError), result.reply);
    else if (!result.ok)
        result.message = QCoreApplication::translate("OnlineServiceCall",
                                                     "The service did not answer with the expected JSON document "
                                                     "(HTTP status %1, %n byte(s)).",
                                                     nullptr, body.size())
                             .arg(httpStatus);
}

// The path must bring its own leading slash, since those at the end of the base are cut: "host//"
// with "/a" gives "host/a" behind the scheme. Callers take the empty result as "no service set".
QString joinUrl(QString const &base, QString const &path)
{
    QString url = base.trimmed();
    if (url.isEmpty())
        return QString();
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    if (!url.contains(QLatin1String("://")))
        url.prepend(QLatin1String("https://"));
    return url + path;
}

CServiceResult postJson(QString const &url, std::string const &body, QString const &bearerToken,
                        int timeoutMs)
{
    CServiceResult result;
    // The byte arrays are declared before the client and so outlive it; the pointers handed to it
    // stay valid for its whole life.
    QByteArray const urlBytes = url.toLatin1();
    QByteArray const token = bearerToken.toUtf8();
    QWebClient client(urlBytes.constData(), false);
    client.setTimeout(timeoutMs);
    client.setMaxReplySize(kMaxJsonReplyBytes);
    std::string reply;
    int sent = 0;
    {
        // The inner block ends the wait cursor as soon as the request returns, before the reply is
        // judged.
        CWaitCursor wait;
        // Without a token both header arguments are null. Only a return of 1 counts as sent, and
        // judge reads the body from the client, not from this string.
        sent = client.postSoapXML(body, QStringLiteral("application/json"),
                                  token.isEmpty() ? nullptr : "authorization_bearer",
                                  token.isEmpty() ? nullptr : token.constData(), reply);
    }
    judge(result, sent == 1, client, token);
    return result;
}

CServiceResult postMultipart(QString const &url, QList<QPair<QByteArray, QByteArray>> const &items,
                             QString const &filePath, QString const &fileName,
                             QString const &partName, QString const &bearerToken, int timeoutMs)
{
    CServiceResult result;
    QByteArray const urlBytes = url.toLatin1();
    QByteArray const path = QFile::encodeName(filePath);
    QByteArray const name = fileName.toLatin1();
    QByteArray const part = partName.toLatin1();
    QByteArray const token = bearerToken.toUtf8();
    QWebClient client(urlBytes.constData(), path.constData(), name.constData(), part.constData());
    client.setTimeout(timeoutMs);
    client.setMaxReplySize(kMaxJsonReplyBytes);
    for (auto const &item : items)
        client.addQueryItem(item.first.constData(), item.second.constData());
    QString reply;
    bool sent = false;
    {
        CWaitCursor wait;
        // Here the token comes before its scheme, the reverse of the order in postSoapXML above.
        sent = client.post(reply, token.isEmpty() ? nullptr : token.constData(),
                           token.isEmpty() ? nullptr : "Bearer");
    }
    judge(result, sent, client, token);
    return result;
}

QString serviceReason(ojson const &reply)
{
    if (!reply.is_object())
        return QString();
    QStringList reasons;
    auto const errors = reply.find("errors");
    if (errors != reply.end() && errors->is_array()) {
        // An entry {"code":"E1","message":"Bad id"} gives "E1: Bad id" and a plain "Late" gives
        // "Late", one per line. Entries of another shape are skipped. The contains() tests must
        // come first, as operator[] on a const object needs the key to exist.
        for (auto const &error : *errors) {
            if (error.is_string()) {
                reasons << QString::fromStdString(error.get<std::string>());
            } else if (error.is_object() && error.contains("message") && error["message"].is_string()) {
                QString text = QString::fromStdString(error["message"].get<std::string>());
                if (error.contains("code") && error["code"].is_string())
                    text = QString::fromStdString(error["code"].get<std::string>()) + QStringLiteral(": ") + text;
                reasons << text;
            }
        }
    }
    // These keys count only when "errors" gave nothing, and "message" wins over "error".
    for (char const *key : {"message", "error"})
        if (reasons.isEmpty() && reply.contains(key) && reply[key].is_string())
            reasons << QString::fromStdString(reply[key].get<std::string>());
    return reasons.join(QLatin1Char('\n'));
}

QString failureText(int httpStatus, QString const &clientError, ojson const &reply)
{
    QString const reason = serviceReason(reply);
    if (!reason.isEmpty())
        return reason;
    QString text = clientError.isEmpty() ? QCoreApplication::translate("OnlineServiceCall", "The service did not answer.")
                                         : clientError;
    // The status is added only when the text does not show it yet: "Timed out" with 504 gets "
    // (HTTP status 504)", while a text already containing 504 stays as it is.
    if (httpStatus > 0 && !text.contains(QString::number(httpStatus)))
        text += QCoreApplication::translate("OnlineServiceCall", " (HTTP status %1)").arg(httpStatus);
    return text;
}

} // namespace OnlineServiceCall
