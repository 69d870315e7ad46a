#pragma once

#include "cloud/google/DesktopGoogleSignIn.h"
#include "platform/core/AppConfig.h"
#include "support/FakeGoogleOAuthServer.h"
#include "support/FakeSecretStore.h"
#include "support/ScriptedBrowser.h"

#include <chrono>

// The desktop sign-in against the fake Google on 127.0.0.1, with a scripted browser and secrets in
// memory, in force for the life of the object. The redirect listener takes any free port unless a
// test names one, so tests can run side by side.
class FakeGoogleSignIn {
public:
    explicit FakeGoogleSignIn(std::chrono::milliseconds browserTimeLimit = std::chrono::seconds(5),
                              quint16 redirectPort = 0)
        : config_(google.config()),
          configOverride_(config_),
          platform_(DesktopGoogleSignIn::Options{.redirectPort = redirectPort, .browserTimeLimit = browserTimeLimit}),
          platformOverride_(platform_) {}

    AppConfig& config() { return config_; }
    DesktopGoogleSignIn& platform() { return platform_; }

    FakeGoogleOAuthServer google;
    FakeSecretStore secrets;
    ScriptedBrowser browser;

private:
    AppConfig config_;
    ProgramInstance<AppConfig>::ScopedOverride configOverride_;
    DesktopGoogleSignIn platform_;
    ProgramInstance<DesktopGoogleSignIn>::ScopedOverride platformOverride_;
};
