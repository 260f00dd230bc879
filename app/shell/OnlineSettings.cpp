#include "OnlineSettings.h"

#include "ShellPrompts.h"

#include "startup/TabWndApp.h"

#include "QWebClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkInterface>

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
    bool const usable = !options.filingHost.isEmpty() && !credentials.transmitterNumber.m_str.isEmpty()
                        && !credentials.preparerNumber.m_str.isEmpty();
    if (usable) {
        credentials.passwordId = CString(app.secrets().secret(CT2Secrets::EFilerPassword));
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
    if (withSignaraToken && !services.signaraUrl.isEmpty())
        services.signaraToken = app.secrets().secret(CT2Secrets::SignaraToken);
    return services;
}

QString originatingIp()
{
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
