/*
 * Builds the filing URL for a return kind, posts the request there and boils the service's answer
 * down to one Result. The functions share no state: transmit() hands the outcome of the post to
 * judge(), which can also be called without a network, and resultText() and appendFilingLog() work
 * from the finished Result.
 */
#include "filing/T3FilingTransmitter.h"

#include "log/OwnerOnlyFiles.h"

#include "QWebClient.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QUrl>

namespace {

QString trTransmitter(char const *text)
{
    return QCoreApplication::translate("CT3FilingTransmitter", text);
}

// The numbering matches the order of the suffixes in filingPath(), so a new kind has to be added
// in both places.
char const *kindName(int returnKind)
{
    switch (returnKind) {
    case 1: return "T3";
    case 2: return "T3ATH-IND";
    case 3: return "T3-RCA";
    case 4: return "T3M";
    case 5: return "T3S";
    default: return "?";
    }
}

// One line of text: line breaks of a service's reason become "; ".
QString oneLine(QString text)
{
    // The pair goes first: after the single characters it would be found no more, and one "\r\n"
    // would become "; ; ".
    text.replace(QLatin1String("\r\n"), QLatin1String("; "));
    text.replace(QLatin1Char('\n'), QLatin1String("; "));
    text.replace(QLatin1Char('\r'), QLatin1String("; "));
    return text;
}

} // namespace

QString CT3FilingTransmitter::filingPath(int returnKind)
{
    static char const *const suffixes[] = {"t3", "t3ath", "t3rca", "t3m", "t3s"};
    // Guards the index below. Kinds count from 1, so kind 3 reads suffixes[2] and the path ends in
    // "t3rca".
    if (returnKind < 1 || returnKind > 5)
        return QString();
    return QStringLiteral("/ebci/eftr/api/2026/efile/") + QLatin1String(suffixes[returnKind - 1]);
}

QString CT3FilingTransmitter::returnKindName(int returnKind)
{
    return QLatin1String(kindName(returnKind));
}

QString CT3FilingTransmitter::filingUrl(QString const &host, int returnKind)
{
    // An unknown kind ends here, so the host is never joined with an empty path.
    QString const path = filingPath(returnKind);
    if (path.isEmpty())
        return QString();
    return OnlineServiceCall::joinUrl(host, path);
}

bool CT3FilingTransmitter::carriesCredentialsSafely(QString const &url)
{
    return QWebClient::mayCarryCredentials(QUrl(url, QUrl::StrictMode));
}

CT3FilingTransmitter::Result CT3FilingTransmitter::transmit(QString const &url, std::string const &body,
                                                            int timeoutMs)
{
    // Checked before the post because the body holds the passwords. The refusal keeps httpStatus 0
    // and mayHaveReached false.
    if (!carriesCredentialsSafely(url)) {
        Result refused;
        refused.message = trTransmitter("The filing is sent only over an encrypted (https) connection; %1 is not one.")
                              .arg(QUrl(url).toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
        return refused;
    }
    return judge(OnlineServiceCall::postJson(url, body, QString(), timeoutMs));
}

CT3FilingTransmitter::Result CT3FilingTransmitter::judge(CServiceResult const &outcome)
{
    Result result;
    result.httpStatus = outcome.httpStatus;
    if (!outcome.ok) {
        result.cancelled = outcome.cancelled;
        // Taken over for every failure, not only a cancelled one: a call that fails after sending
        // leaves it open whether the return arrived.
        result.mayHaveReached = outcome.requestSent;
        result.message = !outcome.cancelled ? outcome.message
                         : outcome.requestSent
                             ? trTransmitter("The filing was cancelled while waiting for the service. The return may "
                                             "already have reached it: check with the service before sending it again.")
                             : trTransmitter("The filing was cancelled before the return was sent.");
        return result;
    }
    auto const &reply = outcome.reply;
    if (reply.is_object()) {
        auto const it = reply.find("confirmationNumber");
        // A string or an integer counts, so 12345 and " 12345 " both give "12345". A blank string
        // is empty after trimming and falls through to the failure below.
        if (it != reply.end() && (it->is_string() || it->is_number_integer())) {
            QString const number = it->is_string() ? QString::fromStdString(it->get<std::string>()).trimmed()
                                                   : QString::number(it->get<long long>());
            if (!number.isEmpty()) {
                result.accepted = true;
                result.confirmationNumber = number;
                return result;
            }
        }
        result.message = OnlineServiceCall::serviceReason(reply);
    }
    // Reached with no text when the reply is not a JSON object or gives no reason; a failure thus
    // still has something to show.
    if (result.message.isEmpty())
        result.message = trTransmitter("The filing service answered without a confirmation number.");
    return result;
}

QString CT3FilingTransmitter::resultText(Result const &result)
{
    if (result.accepted)
        return trTransmitter("The return was accepted. Confirmation number: %1").arg(result.confirmationNumber);
    // The message stands alone here, since "not accepted" would claim an outcome that a cancelled
    // wait does not know.
    if (result.cancelled)
        return result.message;
    return trTransmitter("The return was not accepted: %1").arg(result.message);
}

bool CT3FilingTransmitter::appendFilingLog(QString const &logPath, QDateTime const &at, int returnKind,
                                           QString const &url, Result const &result, CSecretMask const &secrets)
{
    QFile log;
    if (!OwnerOnlyFiles::openForAppend(log, logPath))
        return false;
    QString const where = QUrl(url).toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
    // The C locale keeps the digits and the layout the same whatever language the user has set.
    QString line = QLocale::c().toString(at, QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char(' ')
                   + QLatin1String(kindName(returnKind)) + QLatin1Char(' ') + where + QLatin1Char(' ');
    // The reason is filled in last, so a "%1" inside the service's text is not taken for a
    // placeholder.
    if (result.accepted)
        line += QStringLiteral("accepted confirmation=") + result.confirmationNumber;
    else
        line += QStringLiteral("failed status=%1 reason=%2").arg(result.httpStatus).arg(oneLine(result.message));
    // Masking the joined line covers the URL and the confirmation number as well as the reason.
    line = secrets.masked(line) + QLatin1Char('\n');
    QByteArray const bytes = line.toUtf8();
    // The flush brings a failure of the buffered write to light here, while it can still be
    // returned.
    return log.write(bytes) == bytes.size() && log.flush();
}
