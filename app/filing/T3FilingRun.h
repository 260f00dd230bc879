#pragma once

#include "filing/EfileCredentials.h"
#include "filing/T3FilingTransmitter.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

class IndividualTaxData;

// The T3 Internet filing of one return, apart from its windows: the checks that must pass before
// anything is sent, the request, the transmission with its filing log line, and the recording of
// the outcome in the return. The return window drives it and shows its messages and the filing
// dialog; the tests drive it directly.
class CT3FilingRun
{
public:
    struct Options {
        QString filingHost;              // production or certification test, as the settings say
        EfileCredentials credentials;
        QString filingLogPath;
        int timeoutMs = 60000;
        // The secrets the program knows besides the two passwords above (all are masked in the
        // filing's texts).
        CSecretMask secrets;
        // Saves the return after an accepted filing; false with a message when it could not.
        std::function<bool(QString &message)> save;
    };

    CT3FilingRun(IndividualTaxData &document, Options options);

    // Return kind, e-filer settings, form T183 and each form's eligibility for Internet filing.
    // False with the message that stops the filing.
    bool checkReady(QString &message);
    // Validation: every message counts as an error and stops the filing. False with the messages.
    bool validate(QStringList &messages);
    // The provincial managers' messages before filing: false when one of them stops the filing
    // (messages then holds what the managers said, maybe nothing); otherwise the messages to
    // confirm one by one.
    bool managerMessages(QStringList &messages);
    // Builds the request body. False with a message when the return cannot give one.
    bool buildRequest(QString &message);

    // The document control number shown in the filing dialog.
    QString dcn() const;
    QString filingUrl() const;

    // Posts the request and writes the filing log line; the result is kept for record(). A
    // service that quotes the request in its reason gets the passwords masked there.
    CT3FilingTransmitter::Result transmit();
    bool transmitted() const { return m_transmitted; }
    CT3FilingTransmitter::Result const &result() const { return m_result; }

    // Records the outcome in the return (status 1 after an accepted filing, -1 otherwise, with
    // the local time of the attempt and the confirmation or the reason) and, after an accepted
    // filing, saves the return. Nothing happens when nothing was sent. False, with the message,
    // when the save failed.
    bool record(QString &saveMessage);

    // The report of the transmitted filing for Signara: "trust_account", "return_kind", "status"
    // ("accepted" or "rejected"), "filed_at" (UTC, ISO) and, after an accepted filing,
    // "confirmation_number". Null when nothing was sent, and after a cancelled wait, whose outcome
    // is not known. It holds no credential.
    nlohmann::ordered_json filingReport() const;

    // The request body (JSON text); it holds the credentials, so it is never logged.
    std::string const &requestBody() const { return m_body; }

private:
    IndividualTaxData &m_document;
    Options m_options;
    std::string m_body;
    bool m_transmitted = false;
    QDateTime m_attemptTime;
    CT3FilingTransmitter::Result m_result;
};
