#pragma once

#include "services/SignaraClient.h"

#include <QString>

class IndividualTaxData;

// The electronic signature of form T183 through Signara, apart from the return window: the T183
// is printed through the print service, and once the preparer has seen it, the PDF is sent for
// signature by the trustee at the e-mail address the preparer confirmed, and the request id is
// kept in the return; later the status is asked for and, once signed, the signing time is kept
// as local time with the signed flag.
class CT183ESignature
{
public:
    struct Services {
        QString printServiceUrl;
        QString pdfFolder;
        QString signaraUrl;
        QString signaraToken;
        int timeoutMs = 60000;
    };

    // Prints form T183 of the return saved at returnFilePath into the PDF folder (as
    // <pdfBaseName>.pdf). True with the PDF's path; otherwise message says why.
    static bool printT183(IndividualTaxData &document, QString const &returnFilePath, QString const &pdfBaseName,
                          Services const &services, QString &pdfPath, QString &message);

    // The person who signs form T183: the trustee (the trust's contact) named on the form,
    // trimmed; empty when the form names none or the return holds no T183.
    static QString signerName(IndividualTaxData &document);

    // The trust's account number on form T183, trimmed; empty without a T183.
    static QString trustAccount(IndividualTaxData &document);
    // Whether the text (trimmed) is a plausible e-mail address.
    static bool isEmailAddress(QString const &text);

    // Sends the printed T183 at pdfPath for signature by signerName(), to be reached at
    // signerEmail. On success the request id is stored in the return (field number 10002 of
    // form T183) and the result is true; otherwise message says why and the return is unchanged.
    static bool sendForSignature(IndividualTaxData &document, QString const &pdfPath, QString const &signerEmail,
                                 Services const &services, QString &message);

    // The request id kept in the return, trimmed; empty when no request was made (or no T183).
    static QString requestId(IndividualTaxData &document);

    // Asks for the status of the kept request. When the service reports it completed with its
    // time, the time is stored (local) in fld_ws_ESignedDate and fld_ws_bESigned is set; the
    // result tells whether the return changed. message is the text for the information box.
    static bool checkESignatureStatus(IndividualTaxData &document, Services const &services, QString &message);
};
