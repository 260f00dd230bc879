#pragma once

#include "filing/T3FilingRun.h"
#include "services/T183ESignature.h"

#include <QString>

class QWidget;
class TabWndApp;

// What the online actions of the windows take from the settings and the secret store. A
// password or token is read (asked for when the secret store lacks it) only when an action is
// about to send it; it goes into that request and nowhere else.
namespace OnlineSettings {

// The application object; null, after telling the user, when there is none.
TabWndApp *appOrTell(QWidget *parent);

// The time-out of one request: the web client's default.
int timeoutMs();

// The filing run's options: the production or certification-test host as UseTestHost says, the
// e-filer numbers and passwords, and the filing log in the run folder. The passwords are asked
// for only when the host and both e-filer numbers are set.
CT3FilingRun::Options filingOptions(TabWndApp &app);

// The print service, the PDF folder and Signara; the Signara token only when asked for.
CT183ESignature::Services onlineServices(TabWndApp &app, bool withSignaraToken);

// The credentials a request can carry.
enum class Credential { EfilePasswords, SignaraToken, WexrowToken };

// Asked before a credential goes to the host of url (the URL of the request that carries it).
// The tax agency's own filing hosts and this computer receive it without a question; for any
// other host the preparer is told which setting of which settings file names it and asked, No by
// default, whether it may go there. A yes is kept in the store for that host and credential, so
// it is asked once. False when the preparer declines: nothing may be sent, and the secret is not
// even read.
bool confirmCredentialHost(QWidget *parent, TabWndApp &app, Credential credential, QString const &url);

// The address the filing request originates from: the first IPv4 address of an interface that
// is up and not a loopback; 127.0.0.1 when there is none.
QString originatingIp();

} // namespace OnlineSettings
