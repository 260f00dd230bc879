#include "services/OnlineServiceCall.h"

#include "QWebClient.h"

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QUrl>

using ojson = nlohmann::ordered_json;

namespace {

ojson parseJson(QByteArray const &body)
{
    return ojson::parse(body.constData(), body.constData() + body.size(), nullptr, false);
}

void judge(CServiceResult &result, bool sent, QWebClient const &client)
{
    OnlineServiceCall::judgeJsonReply(result, sent, client.httpStatus(), client.errorString(), client.replyBody());
    result.cancelled = client.wasCancelled();
    result.requestSent = client.requestSent();
}

} // namespace

CWaitCursor::CWaitCursor()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        m_set = true;
    }
}

CWaitCursor::~CWaitCursor()
{
    if (m_set)
        QGuiApplication::restoreOverrideCursor();
}

namespace OnlineServiceCall {

void judgeJsonReply(CServiceResult &result, bool sent, int httpStatus, QString const &clientError,
                    QByteArray const &body)
{
    result.httpStatus = httpStatus;
    result.body = body;
    result.reply = parseJson(body);
    result.ok = sent && result.reply.is_object();
    if (!sent)
        result.message = failureText(httpStatus, clientError, result.reply);
    else if (!result.ok)
        result.message = QCoreApplication::translate("OnlineServiceCall",
                                                     "The service did not answer with the expected JSON document "
                                                     "(HTTP status %1, %n byte(s)).",
                                                     nullptr, body.size())
                             .arg(httpStatus);
}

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
    QByteArray const urlBytes = url.toLatin1();
    QByteArray const token = bearerToken.toUtf8();
    QWebClient client(urlBytes.constData(), false);
    client.setTimeout(timeoutMs);
    client.setMaxReplySize(kMaxJsonReplyBytes);
    std::string reply;
    int sent = 0;
    {
        CWaitCursor wait;
        sent = client.postSoapXML(body, QStringLiteral("application/json"),
                                  token.isEmpty() ? nullptr : "authorization_bearer",
                                  token.isEmpty() ? nullptr : token.constData(), reply);
    }
    judge(result, sent == 1, client);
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
        sent = client.post(reply, token.isEmpty() ? nullptr : token.constData(),
                           token.isEmpty() ? nullptr : "Bearer");
    }
    judge(result, sent, client);
    return result;
}

QString serviceReason(ojson const &reply)
{
    if (!reply.is_object())
        return QString();
    QStringList reasons;
    auto const errors = reply.find("errors");
    if (errors != reply.end() && errors->is_array()) {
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
    if (httpStatus > 0 && !text.contains(QString::number(httpStatus)))
        text += QCoreApplication::translate("OnlineServiceCall", " (HTTP status %1)").arg(httpStatus);
    return text;
}

} // namespace OnlineServiceCall
