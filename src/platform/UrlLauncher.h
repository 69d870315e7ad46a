#pragma once

#include "platform/core/ProgramInstance.h"

#include <QCoroTask>
#include <QUrl>

#include <memory>

// Hands links (web pages, mailto:, whatsapp:, sms:, files) to the applications that handle them.
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    // Opens the link in an external application; true once one took it, false when none did or the
    // desktop's opener failed. Never blocks the window while it finds out.
    virtual QCoro::Task<bool> launch(QUrl url) = 0;

    static std::unique_ptr<UrlLauncher> createDefault();
};

inline UrlLauncher& urlLauncher() { return ProgramInstance<UrlLauncher>::get(); }
