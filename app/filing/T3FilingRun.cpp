/*
 * Takes one return through an Internet filing: preliminary checks, building the JSON body, sending
 * it, then recording and reporting the result. The checks only answer and fill in messages; the
 * caller has to stop when one returns false, since no later step asks again. buildRequest leaves
 * the body in m_body for transmit, so it must run first. transmit sets the attempt time, the
 * result and m_transmitted, which record and filingReport read; before it, record changes nothing
 * and filingReport gives JSON null.
 */
#include "filing/T3FilingRun.h"

#include "core/IndividualTaxData.h"
#include "plugins/T2AllProvTaxMgr.h"

#include "t183/TaxData_T183Trust.h"
#include "t3ret/TaxData_T3Base.h"

#include <QCoreApplication>
#include <QLocale>
#include <nlohmann/json.hpp>

#include <utility>

namespace {

QString trFilingRun(char const *text)
{
    return QCoreApplication::translate("CT3FilingRun", text);
}

// The purpose code of the T3 Internet filing.
constexpr unsigned char kInternetFiling = 1;

} // namespace

// The document is held by reference and must outlive the run; the options are the run's own copy.
CT3FilingRun::CT3FilingRun(IndividualTaxData &document, Options options)
    : m_document(document)
    , m_options(std::move(options))
{
}

// checkReady tests this address and transmit sends to it, so both must derive it here from the
// same host and return kind.
QString CT3FilingRun::filingUrl() const
{
    return CT3FilingTransmitter::filingUrl(m_options.filingHost, m_document.GetReturnKind());
}

// The first check that fails sets the message and ends the method; on success the message is left
// as it was.
bool CT3FilingRun::checkReady(QString &message)
{
    if (!m_document.GetMainForm() || CT3FilingTransmitter::filingPath(m_document.GetReturnKind()).isEmpty()) {
        message = trFilingRun("This return cannot be filed over the Internet.");
        return false;
    }
    if (!m_document.GetT183()) {
        message = trFilingRun("Form[%1] is not in the tax return.").arg(QStringLiteral("183"));
        return false;
    }
    if (m_options.filingHost.trimmed().isEmpty() || !m_options.credentials.isComplete()) {
        message = trFilingRun("Enter the transmitter's and the tax preparer's EFILE numbers and passwords, and the "
                              "filing host, in the preferences before filing.");
        return false;
    }
    if (!CT3FilingTransmitter::carriesCredentialsSafely(filingUrl())) {
        message = trFilingRun("The filing host in the preferences must be an https address: the filing carries the "
                              "EFILE passwords.");
        return false;
    }
    CString eligibility;
    // Any code but 0 refuses the filing. The document's own reason is preferred, and the general
    // sentence stands in when it gives none.
    if (m_document.IsEligibleForPurpose(kInternetFiling, eligibility) != 0) {
        message = eligibility.m_str.isEmpty() ? trFilingRun("This return cannot be filed over the Internet.")
                                              : eligibility.m_str;
        return false;
    }
    return true;
}

bool CT3FilingRun::validate(QStringList &messages)
{
    IndividualTaxData::ValidationMessages found;
    messages.clear();
    // With 5 errors and 3 texts found, the list ends with a fourth line that speaks of 2 errors;
    // with no errors it stays empty.
    int const errors = m_document.Validate(kInternetFiling, found);
    if (errors <= 0)
        return true;
    for (auto const &entry : found)
        for (CString const &text : entry.second)
            messages << text.m_str;
    // Every error counts, also those of checks that give no text of their own.
    if (errors > messages.size())
        messages << QCoreApplication::translate("CT3FilingRun",
                                                "%n error(s) found by checks that give no message of their own.",
                                                nullptr, errors - messages.size());
    return false;
}

bool CT3FilingRun::managerMessages(QStringList &messages)
{
    std::list<CString> list;
    messages.clear();
    int const result = m_document.ProvTaxMgr().AnyMsgBeforeNetfile(m_document.GetT3Ret(), nullptr, list);
    for (CString const &text : list)
        messages << text.m_str;
    // Only -1 stops the filing. Messages can come with a true result too, so the caller should
    // look at the list in both cases.
    return result != -1;
}

bool CT3FilingRun::buildRequest(QString &message)
{
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    // A failure, such as a return without its main form or T183, leaves m_body as it was.
    if (m_document.BuildT3EfileJson(kInternetFiling, root, m_options.credentials) != 0) {
        message = trFilingRun("The filing request cannot be built for this return.");
        return false;
    }
    m_body = root.dump();
    return true;
}

QString CT3FilingRun::dcn() const
{
    CString text;
    double value = 0.0;
    // A failed lookup gives an empty string; the numeric value is required by the call but not
    // used.
    if (m_document.GetFormDataByFieldNum(FORM_T183TRUST, 10010, text, value) != 0)
        return QString();
    return text.m_str;
}

CT3FilingTransmitter::Result CT3FilingRun::transmit()
{
    // Taken once before sending, so that the log, the status and the report all name the same
    // moment.
    m_attemptTime = QDateTime::currentDateTime();
    QString const url = filingUrl();
    m_result = CT3FilingTransmitter::transmit(url, m_body, m_options.timeoutMs);
    // Set whatever the outcome, so a rejected attempt is recorded as well.
    m_transmitted = true;
    // The reason goes to the filing dialog, the return's filing status, the history and the
    // logs: none of them may carry a password that the service quoted back.
    CSecretMask secrets = m_options.secrets;
    // The passwords join a copy of the secrets, which leaves the options unchanged.
    secrets.add(m_options.credentials.passwordId.m_str);
    secrets.add(m_options.credentials.preparerPassword.m_str);
    // Masking has to come before the log and the return, because record later reads the same
    // m_result.
    m_result.message = secrets.masked(m_result.message);
    if (!m_options.filingLogPath.isEmpty())
        CT3FilingTransmitter::appendFilingLog(m_options.filingLogPath, m_attemptTime,
                                              m_document.GetReturnKind(), url, m_result, secrets);
    return m_result;
}

bool CT3FilingRun::record(QString &saveMessage)
{
    if (!m_transmitted)
        return true;
    // The C locale keeps the text the same under every user locale. This is local time, while the
    // report uses UTC: five hours behind UTC, 14:30:00 here is 19:30:00Z there.
    CString const time(QLocale::c().toString(m_attemptTime, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    CString const text(m_result.accepted ? m_result.confirmationNumber : m_result.message);
    // The status goes into the document first, so that the save after an accepted filing includes
    // it. A rejection sets the status without saving.
    m_document.setCIFStatus(m_result.accepted ? 1 : -1, time, text);
    if (m_result.accepted && m_options.save)
        return m_options.save(saveMessage);
    return true;
}

nlohmann::ordered_json CT3FilingRun::filingReport() const
{
    // The null pointer becomes a JSON null, which the caller must tell from a report; a cancelled
    // attempt gives no report either.
    if (!m_transmitted || m_result.cancelled)
        return nullptr;
    CString trustNumber;
    if (TaxData_T3Base *main = m_document.GetMainForm())
        main->getTrustNumber(trustNumber);
    nlohmann::ordered_json report = nlohmann::ordered_json::object();
    report["trust_account"] = trustNumber.m_str.trimmed().toStdString();
    report["return_kind"] = CT3FilingTransmitter::returnKindName(m_document.GetReturnKind()).toStdString();
    report["status"] = m_result.accepted ? "accepted" : "rejected";
    report["filed_at"] = m_attemptTime.toUTC().toString(Qt::ISODate).toStdString();
    // A rejected filing has no such key, and its reason is not part of the report.
    if (m_result.accepted)
        report["confirmation_number"] = m_result.confirmationNumber.toStdString();
    return report;
}
