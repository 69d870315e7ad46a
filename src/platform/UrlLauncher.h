#pragma once

#include "platform/core/ProgramInstance.h"

#include <QUrl>

#include <memory>

// Hands links (web pages, mailto:, whatsapp:, sms:) to the applications that handle them.
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    // Whether some application on this machine takes links of this kind.
    virtual bool canLaunch(const QUrl& url) = 0;
    // Opens the link in an external application; false when nothing took it.
    virtual bool launch(const QUrl& url) = 0;

    static std::unique_ptr<UrlLauncher> createDefault();
};

inline UrlLauncher& urlLauncher() { return ProgramInstance<UrlLauncher>::get(); }
