#pragma once

#include "fedforms_global.h"

#include <QString>

class QLabel;

// The link of the statements' first pages to the national statistics agency's NAICS lookup
// page, where a preparer finds the industry code. Its host is the NaicsHost setting, handed over
// at start-up and whenever the preferences change; the path and query are fixed.
namespace naics_link {

constexpr char kDefaultHost[] = "www23.statcan.gc.ca";

// The host the link goes to; kDefaultHost until the setting is handed over.
FEDFORMS_EXPORT void setHost(QString const &host);
FEDFORMS_EXPORT QString host();

// "https://<host>/imdb/p3VD.pl?Function=getVD&TVD=1369825", or empty when the host is empty or
// not a plain host name (letters, digits, dots and hyphens), so that nothing else can slip into
// the address.
FEDFORMS_EXPORT QString lookupAddress();

// Turns the label into the link "get industry code", opened in the desktop's browser; a label
// without an address keeps its plain text.
FEDFORMS_EXPORT void showOn(QLabel *label);

} // namespace naics_link
