// tavrel-standin-services: runs the local stand-ins of the online services until stopped, so the
// program can file, print, request signatures and send slip batches on this machine.
#include "StandinServices.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

// Turns command-line options into the behaviour of one StandinServices object, starts it
// listening, prints the settings that point the program at it, then logs each request until the
// event loop ends. Only the filing answer, the confirmation number and the signature state can be
// chosen here; the print and Wexrow services keep their defaults.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavrel-standin-services"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Local stand-ins of the T3 filing, print, Signara and Wexrow services on 127.0.0.1."));
    parser.addHelpOption();
    QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (0: any free port)."),
                                  QStringLiteral("port"), QStringLiteral("0"));
    QCommandLineOption filingOption(QStringLiteral("filing"),
                                    QStringLiteral("Filing answer: accept, reject, silent or error."),
                                    QStringLiteral("mode"), QStringLiteral("accept"));
    QCommandLineOption confirmationOption(QStringLiteral("confirmation"),
                                          QStringLiteral("Confirmation number of an accepted filing."),
                                          QStringLiteral("number"), QStringLiteral("T3CONF-20250001"));
    QCommandLineOption signedOption(QStringLiteral("signed"),
                                    QStringLiteral("Report e-signature requests as completed now."));
    parser.addOptions({portOption, filingOption, confirmationOption, signedOption});
    // Exits the process itself on --help or an unknown option, so nothing below runs in those
    // cases.
    parser.process(app);

    StandinServices services;
    // Case is ignored, and text that matches none of the three modes leaves the default,
    // Mode::Answer, just as "accept" does.
    QString const filing = parser.value(filingOption).toLower();
    if (filing == QLatin1String("reject"))
        services.setFilingMode(StandinServices::Mode::Refuse);
    else if (filing == QLatin1String("silent"))
        services.setFilingMode(StandinServices::Mode::Silent);
    else if (filing == QLatin1String("error"))
        services.setFilingMode(StandinServices::Mode::ServerError);
    services.setConfirmationNumber(parser.value(confirmationOption));
    // The time is taken once, at startup, so later status checks report this same completion time.
    if (parser.isSet(signedOption))
        services.setSignatureCompletedAt(QDateTime::currentDateTimeUtc());

    QTextStream out(stdout);
    if (!services.start(quint16(parser.value(portOption).toUInt()))) {
        QTextStream(stderr) << "Cannot listen on 127.0.0.1:" << parser.value(portOption) << "\n";
        return 1;
    }
    // Read only after start() has succeeded: with port 0 the real port is not known before.
    QString const base = services.baseUrl();
    out << "Stand-in services listening on " << base << "\n"
        << "Settings for gr_path.ini:\n"
        << "CRAHostProd=" << base << "\n"
        << "CRAHostTest=" << base << "\n"
        << "PrintServiceURL=" << base << "/api/v1/print\n"
        << "SignaraURL=" << base << "\n"
        << "WexrowURL=" << base << "\n";
    // The stream buffers its text and exec() blocks, so without the flush a script waiting for the
    // address might not see it.
    out.flush();
    QObject::connect(&services, &StandinServices::requestReceived, [&](QString const &service) {
        // The pointer is used unchecked, which relies on the request being recorded before the
        // signal is emitted.
        StandinRequest const *r = services.lastRequest(service);
        out << service << " " << r->path;
        if (!r->contractFaults.isEmpty())
            out << " FAULTS: " << r->contractFaults.join(QStringLiteral("; "));
        out << "\n";
        out.flush();
    });
    return app.exec();
}
