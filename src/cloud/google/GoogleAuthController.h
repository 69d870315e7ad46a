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
// its text; a sign-in the user declines or cancels ends signed out.
class GoogleAuthController : public StateNotifier<GoogleAuthState> {
public:
    GoogleAuthController(GoogleSignInService& service, CachedGoogleProfileController& profile);

    QCoro::Task<> restoreLink();
    QCoro::Task<> link();
    // Unlinks here whatever Google answers; no when Google could not confirm that it revoked the grant.
    QCoro::Task<bool> unlink();

private:
    // One call of link, unlink or restoreLink. Only the newest changes the state: one that a newer
    // call replaced (a second link ends the first one's wait for the browser) ends quietly.
    class Operation {
    public:
        explicit Operation(GoogleAuthController* controller);
        // The controller while this is its newest operation; null once replaced or gone. Checked
        // after every wait.
        GoogleAuthController* current() const;

    private:
        QPointer<GoogleAuthController> controller_;
        int number_;
    };

    static QCoro::Task<> guarded(Operation operation, QCoro::Task<> step);
    static QCoro::Task<> findAccount(Operation operation, bool interactive);
    static QCoro::Task<> forgetAccount(Operation operation, bool& revoked);

    GoogleSignInService& service_;
    CachedGoogleProfileController& profile_;
    int operations_ = 0;
};

extern const Provider<GoogleAuthController> googleAuthProvider;
