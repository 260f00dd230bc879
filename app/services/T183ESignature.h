#pragma once

#include "services/SignaraClient.h"

#include <QString>

class IndividualTaxData;

// The electronic signature of form T183 through Signara, apart from the return window: the T183
// is printed through the print service, the PDF is sent for signature and the request id is kept
// in the return; later the status is asked for and, once signed, the signing time is kept as
// local time with the signed flag.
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

    // Prints form T183 of the return saved at returnFilePath and sends the PDF for signature.
    // On success the request id is stored in the return (field number 10002 of form T183) and
    // the result is true; otherwise message says why and the return is unchanged.
    static bool requestESignature(IndividualTaxData &document, QString const &returnFilePath,
                                  QString const &pdfBaseName, Services const &services, QString &message);

    // The request id kept in the return, trimmed; empty when no request was made (or no T183).
    static QString requestId(IndividualTaxData &document);

    // Asks for the status of the kept request. When the service reports it completed with its
    // time, the time is stored (local) in fld_ws_ESignedDate and fld_ws_bESigned is set; the
    // result tells whether the return changed. message is the text for the information box.
    static bool checkESignatureStatus(IndividualTaxData &document, Services const &services, QString &message);
};
