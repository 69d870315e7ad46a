#pragma once

#include "cloud/google/GoogleAuthState.h"
#include "platform/core/Provider.h"
#include "platform/core/StateNotifier.h"

#include <QCoroTask>
#include <QPointer>

class CachedGoogleProfileController;
class GoogleSignInService;

// The link state of the Google account. Created signed out, it restores an earlier link at once
// without asking. link, unlink and restoreLink never raise: a failure becomes the error state with
// its text; a sign-in the user declines ends signed out.
class GoogleAuthController : public StateNotifier<GoogleAuthState> {
public:
    GoogleAuthController(GoogleSignInService& service, CachedGoogleProfileController& profile);

    QCoro::Task<> restoreLink();
    QCoro::Task<> link();
    // Unlinks here whatever Google answers; no when Google could not confirm that it revoked the grant.
    QCoro::Task<bool> unlink();

private:
    // Each step checks after every wait that the controller still exists.
    static QCoro::Task<> findAccount(QPointer<GoogleAuthController> self, bool interactive);
    static QCoro::Task<> forgetAccount(QPointer<GoogleAuthController> self, bool& revoked);

    GoogleSignInService& service_;
    CachedGoogleProfileController& profile_;
};

extern const Provider<GoogleAuthController> googleAuthProvider;
