#pragma once

#include "cloud/google/BrowserSignInWait.h"
#include "cloud/google/GoogleOAuthApi.h"
#include "cloud/google/GoogleTokenGrant.h"
#include "cloud/google/GoogleTokenStore.h"
#include "platform/core/ProgramInstance.h"

#include <QCoroTask>
#include <QStringList>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>

// A sign-in that a newer one took the place of before the user answered it: no answer, so never a
// refusal. The sign-in client turns it into its own result; it never reaches a screen.
class SignInSuperseded : public std::exception {
public:
    const char* what() const noexcept override { return "a newer sign-in took the place of this one"; }
};

// The desktop sign-in: the authorisation page opens in the user's browser (through UrlLauncher) and
// its answer comes back to a listener on 127.0.0.1 at the redirect port, with PKCE (S256) and a
// checked state value; then the code is exchanged for tokens. It also holds the token store and the
// token endpoint requests that the sign-in client builds on.
class DesktopGoogleSignIn {
public:
    struct Options {
        quint16 redirectPort = 8000;
        std::chrono::milliseconds browserTimeLimit = std::chrono::minutes(5);
    };

    explicit DesktopGoogleSignIn(Options options);
    static std::unique_ptr<DesktopGoogleSignIn> createDefault();

    GoogleTokenStore& tokenStore() { return tokenStore_; }
    GoogleOAuthApi& api() { return api_; }
    BrowserSignInWait& browserWait() { return browserWait_; }

    // Asks the user to grant the scopes (full names) in the browser. None when the user declines or
    // the wait is cancelled; SignInSuperseded when a newer sign-in takes its place; every other failure
    // is raised too: no client identifier configured, the port taken, the browser not opened, the time
    // limit passed, a refused code.
    QCoro::Task<std::optional<GoogleTokenGrant>> authorize(QStringList scopes, std::optional<QString> loginHint);

private:
    Options options_;
    GoogleTokenStore tokenStore_;
    GoogleOAuthApi api_;
    BrowserSignInWait browserWait_;
};

inline DesktopGoogleSignIn& desktopGoogleSignIn() { return ProgramInstance<DesktopGoogleSignIn>::get(); }

// The start-up step before the error hooks and the user interface: opens the preference store
// (reading every preference into memory, so later reads never wait), builds the desktop sign-in
// with its token store, moves token entries found in the preference file into the keychain and
// removes a stored refresh token, so none survives a restart.
QCoro::Task<> registerDesktopGoogleSignIn();
