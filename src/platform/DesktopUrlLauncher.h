#pragma once

#include "platform/UrlLauncher.h"

#include <QString>

// Opens links with the desktop's own handlers. Web and mail links are always offered; other schemes
// (whatsapp:, sms:) only when the system has an application registered for them.
class DesktopUrlLauncher : public UrlLauncher {
public:
    bool canLaunch(const QUrl& url) override;
    bool launch(const QUrl& url) override;

    // A scheme as the URL standard allows it: a letter, then letters, digits, "+", "." or "-".
    static bool isValidScheme(const QString& scheme);

private:
    static bool hasRegisteredHandler(const QString& scheme);
};
