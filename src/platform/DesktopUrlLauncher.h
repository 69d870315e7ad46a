#pragma once

#include "platform/UrlLauncher.h"

#include <QString>

// Opens links with the desktop's own handlers. Web and mail links are always offered; other schemes
// (whatsapp:, sms:) only when the system has an application registered for them.
class DesktopUrlLauncher : public UrlLauncher {
public:
    bool canLaunch(const QUrl& url) override;
    bool launch(const QUrl& url) override;

private:
    static bool hasUsableScheme(const QUrl& url);
    static bool hasRegisteredHandler(const QString& scheme);
};
