/*
 * Keeps one host name for the whole program and builds the lookup link from it. setHost() stores
 * the trimmed text unchecked; lookupAddress() checks it on each call, and showOn() makes a link
 * only from a non-empty address.
 */
#include "statements/NaicsLink.h"

#include <QLabel>
#include <QRegularExpression>

namespace naics_link {

namespace {

QString &currentHost()
{
    // Constructed on the first call, so the host exists whichever function is used first.
    static QString host = QString::fromLatin1(kDefaultHost);
    return host;
}

} // namespace

void setHost(QString const &host)
{
    currentHost() = host.trimmed();
}

QString host()
{
    return currentHost();
}

QString lookupAddress()
{
    // Labels of letters, digits and inner hyphens, joined by dots.
    static const QRegularExpression plainHost(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*$"));
    const QString name = host();
    // A host typed with a port or path, such as "example.org:80/x", fails on the colon and yields
    // no address.
    if (!plainHost.match(name).hasMatch())
        return QString();
    return QStringLiteral("https://%1/imdb/p3VD.pl?Function=getVD&TVD=1369825").arg(name);
}

void showOn(QLabel *label)
{
    const QString address = lookupAddress();
    if (address.isEmpty()) {
        label->setTextFormat(Qt::PlainText);
        return;
    }
    label->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(), QStringLiteral("get industry code")));
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setOpenExternalLinks(true);
}

} // namespace naics_link
