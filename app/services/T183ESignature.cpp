/*
 * Takes form T183 of a return through electronic signing. printT183 yields the PDF path that
 * sendForSignature needs; that step stores the service's request id in the document, where
 * checkESignatureStatus finds it later and, once the form is signed, records the time and a flag.
 * The document is thus the only link between sending and checking. Each step returns false with a
 * text for the user when it does not reach its goal.
 */
#include "services/T183ESignature.h"

#include "core/IndividualTaxData.h"
#include "services/PrintServiceClient.h"

#include "t183/TaxData_T183Trust.h"

#include "AddressChecks.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

QString trSignature(char const *text)
{
    return QCoreApplication::translate("CT183ESignature", text);
}

// sendForSignature stores the id by this number, while requestId reads it through a form member;
// both must mean the same field, or a later status check finds no id.
constexpr int kRequestIdField = 10002;

QString notInitiated()
{
    return trSignature("Form T183 E-Signature request has not been initiated!");
}

} // namespace

// The document is asked only whether it holds the form. What gets printed comes from the file at
// returnFilePath, so changes not yet saved there do not reach the PDF. pdfPath is set on success
// only.
bool CT183ESignature::printT183(IndividualTaxData &document, QString const &returnFilePath,
                                QString const &pdfBaseName, Services const &services, QString &pdfPath,
                                QString &message)
{
    if (!document.GetT183()) {
        message = trSignature("Form[%1] is not in the tax return.").arg(QStringLiteral("183"));
        return false;
    }
    CPrintServiceClient::Result const printed = CPrintServiceClient::printReturnFile(
        services.printServiceUrl, returnFilePath, QStringLiteral("T183"), services.pdfFolder, pdfBaseName,
        services.timeoutMs);
    if (!printed.ok) {
        message = printed.message;
        return false;
    }
    pdfPath = printed.pdfPath;
    return true;
}

// An empty text stands both for a missing form and for a blank name, so a caller that must tell
// them apart checks the form first, as sendForSignature does.
QString CT183ESignature::signerName(IndividualTaxData &document)
{
    TaxData_T183Trust *t183 = document.GetT183();
    return t183 ? t183->fld_trustee_name.m_value.m_str.trimmed() : QString();
}

QString CT183ESignature::trustAccount(IndividualTaxData &document)
{
    TaxData_T183Trust *t183 = document.GetT183();
    return t183 ? t183->fld_TN.m_value.m_str.trimmed() : QString();
}

bool CT183ESignature::isEmailAddress(QString const &text)
{
    // toLatin1() replaces characters it cannot hold, so the comparison with the original text
    // refuses such an address before checkEmail sees an altered one.
    QByteArray const address = text.trimmed().toLatin1();
    return !text.trimmed().isEmpty() && QString::fromLatin1(address) == text.trimmed() && checkEmail(address.constData());
}

bool CT183ESignature::sendForSignature(IndividualTaxData &document, QString const &pdfPath,
                                       QString const &signerEmail, Services const &services, QString &message)
{
    // The form, the signer and the address are checked before the request, so a failure in them
    // sends nothing.
    TaxData_T183Trust *t183 = document.GetT183();
    if (!t183) {
        message = trSignature("Form[%1] is not in the tax return.").arg(QStringLiteral("183"));
        return false;
    }
    QString const signer = signerName(document);
    if (signer.isEmpty()) {
        message = trSignature("Form T183 names no trustee to sign it.");
        return false;
    }
    if (!isEmailAddress(signerEmail)) {
        message = trSignature("\"%1\" is not an e-mail address.").arg(signerEmail.trimmed());
        return false;
    }
    QByteArray const email = signerEmail.trimmed().toLatin1();
    QByteArray const account = trustAccount(document).toLatin1();
    CSignaraClient::RequestResult const sent = CSignaraClient::requestESignature(
        services.signaraUrl, services.signaraToken, pdfPath,
        {{"form", "T183"},
         {"tax_year", "2025"},
         {"trust_account", account},
         {"signer_name", signer.toLatin1()},
         {"signer_email", email}},
        services.timeoutMs);
    if (!sent.ok) {
        message = trSignature("The E-Signature request was not accepted: %1").arg(sent.message);
        return false;
    }
    // By now the service has accepted the request. A failure here means that the return lacks the
    // id, not that nothing was sent.
    if (document.SetFormDataByFieldNum(FORM_T183TRUST, kRequestIdField, CString(QString::number(sent.srId))) != 0) {
        message = trSignature("The E-Signature request id cannot be kept in the return.");
        return false;
    }
    message = trSignature("Form T183 was sent to %1 (%2) for E-Signature (request %3).")
                  .arg(signer, signerEmail.trimmed())
                  .arg(sent.srId);
    return true;
}

QString CT183ESignature::requestId(IndividualTaxData &document)
{
    TaxData_T183Trust *t183 = document.GetT183();
    return t183 ? t183->fld_ws_ESignedReturnReqID.m_value.m_str.trimmed() : QString();
}

// Returns true only when the form is signed. False also covers a request still waiting for its
// signature, so message must be read to tell that from an error.
bool CT183ESignature::checkESignatureStatus(IndividualTaxData &document, Services const &services, QString &message)
{
    QString const id = requestId(document);
    if (id.isEmpty()) {
        message = notInitiated();
        return false;
    }
    CSignaraClient::StatusResult const status =
        CSignaraClient::checkESignatureStatus(services.signaraUrl, services.signaraToken, id, services.timeoutMs);
    if (!status.ok) {
        message = trSignature("The E-Signature status cannot be obtained: %1").arg(status.message);
        return false;
    }
    if (!status.completed) {
        // The message is filled here when the service says "completed" but its time cannot be
        // read; otherwise the status is shown as the service gave it.
        message = status.message.isEmpty() ? trSignature("E-Signature status: %1").arg(status.status) : status.message;
        return false;
    }
    // No null check is needed: without the form requestId gives an empty text, and the method has
    // already returned.
    TaxData_T183Trust *t183 = document.GetT183();
    // The signing time is kept and shown in local time, so its day can differ from the UTC one:
    // 02:00 UTC is 21:00 of the day before at UTC-5.
    QDateTime const local = status.completedAtUtc.toLocalTime();
    t183->fld_ws_ESignedDate.m_value = local;
    t183->fld_ws_bESigned.m_value = 1;
    // The C locale keeps the digits and layout of the time the same whatever language the user has
    // set.
    message = trSignature("Form T183 was signed on %1.")
                  .arg(QLocale::c().toString(local, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    return true;
}
