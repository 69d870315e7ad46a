#pragma once

#include <QString>

// Opens a link in the application registered for it (the browser, WhatsApp) when some application
// takes links of its kind; false when none does. Whether the opened application then showed it is
// not known.
bool openExternalLink(const QString& link);
