#pragma once

#include "log/CSecretMask.h"
#include "services/OnlineServiceCall.h"

#include <QDateTime>
#include <QString>

#include <string>

// Sends a T3 Internet filing request to the tax agency's filing service and judges the reply.
//
// The request is posted as "application/json" to the filing host (production or certification
// test, a setting) plus the path of the return kind. A filing is accepted only when the service
// answers with JSON carrying a "confirmationNumber"; any other reply, an HTTP error, a refused
// connection or a time-out is a failure whose reason the filing dialog shows.
class CT3FilingTransmitter
{
public:
    struct Result {
        bool accepted = false;
        QString confirmationNumber;   // set when accepted
        QString message;              // the reason of a failure
        int httpStatus = 0;
        bool cancelled = false;       // the preparer cancelled the wait
        bool mayHaveReached = false;  // not accepted, yet the service may have received the return
    };

    // The filing path of a return kind (1 T3, 2 T3ATH-IND, 3 T3-RCA, 4 T3M, 5 T3S); empty for
    // any other kind.
    static QString filingPath(int returnKind);
    // The name of a return kind ("T3", "T3ATH-IND", "T3-RCA", "T3M", "T3S"); "?" for others.
    static QString returnKindName(int returnKind);
    // The host joined with the path of the kind; empty when either is missing.
    static QString filingUrl(QString const &host, int returnKind);

    // Whether the filing request, which carries the e-filer passwords, may go to this URL: the
    // URL read strictly, under the web client's one rule for credentials (over https, or over
    // http only to this computer; QWebClient::mayCarryCredentials).
    static bool carriesCredentialsSafely(QString const &url);
    // Posts the body and judges the reply; an URL that may not carry the passwords is refused
    // without sending anything.
    static Result transmit(QString const &url, std::string const &body, int timeoutMs);
    // The judgement alone, on a service result.
    static Result judge(CServiceResult const &outcome);

    // The text of the filing dialog and of the return's filing status for a result; a cancelled
    // filing says whether the return may have reached the service.
    static QString resultText(Result const &result);

    // Appends one line for a filing attempt to the filing log: time, return kind, the URL
    // without user information, and the outcome. The request body is never written, and every
    // secret the mask knows is masked wherever it appears (a service may quote the request in
    // its reason). The log is readable by its owner only. False when it cannot be written.
    static bool appendFilingLog(QString const &logPath, QDateTime const &at, int returnKind,
                                QString const &url, Result const &result,
                                CSecretMask const &secrets = CSecretMask());
    // Name of the filing log in the run folder.
    static constexpr char const *LogFileName = "Tavrel2025-filing.log";
};
