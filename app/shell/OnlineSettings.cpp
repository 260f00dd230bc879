/*
 * Turns the application's configuration and secret store into the option structures that the
 * filing run and the online services take, and decides whether a credential may go to a configured
 * host. The builders read passwords and tokens without asking about the host, so
 * confirmCredentialHost() has to be called, and return true, before a builder that reads a secret.
 * Nothing is cached here: each call reads the configuration again, and only a yes to the host
 * question is kept, in the store.
 */
#include "OnlineSettings.h"

#include "ShellPrompts.h"

#include "services/OnlineServiceCall.h"
#include "startup/TabWndApp.h"

#include "QWebClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QUrl>

namespace OnlineSettings {

TabWndApp *appOrTell(QWidget *parent)
{
    TabWndApp *app = theApp();
    if (!app)
        shellPrompts().information(parent, QCoreApplication::translate("OnlineSettings", "The settings are not available."));
    return app;
}

int timeoutMs()
{
    return QWebClient::defaultTimeout();
}

CT3FilingRun::Options filingOptions(TabWndApp &app)
{
    CT2AppConfig const &config = app.config();
    CT3FilingRun::Options options;
    options.filingHost = config.craHost();
    options.timeoutMs = timeoutMs();
    options.filingLogPath = QDir(app.folders().runFolder).filePath(QString::fromLatin1(CT3FilingTransmitter::LogFileName));
    options.secrets = app.log().secretMask();

    EfileCredentials &credentials = options.credentials;
    credentials.transmitterNumber = CString(config.m_eFileTransmitterNo.m_str.trimmed());
    credentials.preparerNumber = CString(config.m_eFilePreparerNo.m_str.trimmed());
    credentials.representativeId = CString(config.m_repID.m_str.trimmed());
    credentials.originatingIp = CString(originatingIp());
    // Reading a secret can prompt the user, so this test spares them a password question when the
    // host or a number is missing. The options are still returned, with both passwords left empty.
    bool const usable = !options.filingHost.isEmpty() && !credentials.transmitterNumber.m_str.isEmpty()
                        && !credentials.preparerNumber.m_str.isEmpty();
    if (usable) {
        credentials.passwordId = CString(app.secrets().secret(CT2Secrets::EFilerPassword));
        // Without the first password the second is not requested, so cancelling one prompt does
        // not lead straight to another.
        if (!credentials.passwordId.m_str.isEmpty())
            credentials.preparerPassword = CString(app.secrets().secret(CT2Secrets::PreparerPassword));
    }
    return options;
}

CT183ESignature::Services onlineServices(TabWndApp &app, bool withSignaraToken)
{
    CT2AppConfig const &config = app.config();
    CT183ESignature::Services services;
    services.printServiceUrl = config.m_printServiceURL.m_str.trimmed();
    services.pdfFolder = config.m_pdfFolderPath;
    services.signaraUrl = config.m_signaraURL.m_str.trimmed();
    services.timeoutMs = timeoutMs();
    // With no Signara URL the token stays empty even when the caller asked for it.
    if (withSignaraToken && !services.signaraUrl.isEmpty())
        services.signaraToken = app.secrets().secret(CT2Secrets::SignaraToken);
    return services;
}

bool confirmCredentialHost(QWidget *parent, TabWndApp &app, Credential credential, QString const &url)
{
    // A host given without a scheme is reached over https, as the calls join it.
    QUrl const target(OnlineServiceCall::joinUrl(url, QString()));
    // Credentials never go over plain http to another computer: the request itself is refused.
    if (CT2AppConfig::isBuiltInFilingHost(target.toString()) || QWebClient::isThisComputer(target)
        || target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return true;
    QString host = target.host();
    if (host.isEmpty())
        return true; // no host, no request: the call itself says what is missing
    // port() is -1 when the URL names none. A named port becomes part of the stored key, so a yes
    // for host h does not cover h:8443; for Signara that key is CredentialHost/signara/h:8443.
    if (target.port() >= 0)
        host += QLatin1Char(':') + QString::number(target.port());

    char const *tag = "efile";
    QString setting;
    QString what;
    switch (credential) {
    case Credential::EfilePasswords:
        // Only the setting named in the question differs between test and production; both share
        // the efile tag, so a yes holds for the host whichever setting names it.
        setting = app.config().m_useTestHost ? QStringLiteral("CRAHostTest") : QStringLiteral("CRAHostProd");
        what = QCoreApplication::translate("OnlineSettings", "the EFILE passwords");
        break;
    case Credential::SignaraToken:
        tag = "signara";
        setting = QStringLiteral("SignaraURL");
        what = QCoreApplication::translate("OnlineSettings", "the Signara token");
        break;
    case Credential::WexrowToken:
        tag = "wexrow";
        setting = QStringLiteral("WexrowURL");
        what = QCoreApplication::translate("OnlineSettings", "the Wexrow token");
        break;
    }
    QString const key = QStringLiteral("CredentialHost/%1/%2").arg(QLatin1String(tag), host);
    if (app.store().config(key) == QLatin1String("yes"))
        return true;

    QString const file = app.configFilePath();
    QString const source = QFileInfo::exists(file)
                               ? QDir::toNativeSeparators(file)
                               : QCoreApplication::translate("OnlineSettings", "the preferences");
    // The four values go into one arg() call, which fills all places in a single pass; a percent
    // sign in the file path is therefore not taken for a placeholder.
    QString const question =
        QCoreApplication::translate("OnlineSettings",
                                    "The setting %1 in %2 sends %3 to the host %4.\n\n%4 is not one of the tax "
                                    "agency's own filing hosts. Send %3 to %4?")
            .arg(setting, source, what, host);
    // A no is not stored, so the same question comes up at the next attempt.
    if (!shellPrompts().questionNoByDefault(parent, question))
        return false;
    // A failed write does not undo the user's consent: this request may go ahead, and the question
    // returns next time.
    if (!app.store().setConfig(key, QStringLiteral("yes")))
        app.log().warning(QStringLiteral("The answer for host %1 was not kept: %2").arg(host, app.store().lastError()));
    app.log().info(QStringLiteral("%1 may go to %2").arg(QLatin1String(tag), host));
    return true;
}

QString originatingIp()
{
    // With several active adapters the first one listed wins. The result is the address set on
    // this computer's own interface, which behind a router can differ from the one the server
    // sees.
    for (QNetworkInterface const &netInterface : QNetworkInterface::allInterfaces()) {
        QNetworkInterface::InterfaceFlags const flags = netInterface.flags();
        if (!(flags & QNetworkInterface::IsUp) || (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (QNetworkAddressEntry const &entry : netInterface.addressEntries()) {
            QHostAddress const address = entry.ip();
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
                return address.toString();
        }
    }
    return QStringLiteral("127.0.0.1");
}

} // namespace OnlineSettings
