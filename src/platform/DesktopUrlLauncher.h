#pragma once

#include "platform/UrlLauncher.h"

#include <chrono>

// Opens links with the desktop's own opener (xdg-open) and reports what it answered, so a link that
// no application takes ("no method available for opening …") is a failure the screen can show.
class DesktopUrlLauncher : public UrlLauncher {
public:
    // How long the opener may run before it counts as having found its application (see
    // LinkOpenerProcess).
    explicit DesktopUrlLauncher(std::chrono::milliseconds openerDecisionTime = std::chrono::seconds(3));

    QCoro::Task<bool> launch(QUrl url) override;

private:
    static bool hasUsableScheme(const QUrl& url);

    std::chrono::milliseconds openerDecisionTime_;
};
