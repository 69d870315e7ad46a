#include "cloud/google/GoogleAuthController.h"

#include "cloud/google/CachedGoogleProfileController.h"
#include "cloud/google/GoogleSignInService.h"
#include "platform/TaskRunner.h"
#include "platform/core/ExceptionMessage.h"
#include "platform/core/ProviderScope.h"

#include <QPointer>

namespace {

// Runs one step of the link state; a controller that is gone when it resumes is left alone.
QCoro::Task<> guarded(QPointer<GoogleAuthController> controller, QCoro::Task<> step) {
    try {
        co_await std::move(step);
    } catch (...) {
        if (controller) {
            controller->setState(GoogleAuthState::error(exceptionMessage(std::current_exception())));
        }
    }
}

}  // namespace

const Provider<GoogleAuthController> googleAuthProvider{
    "googleAuthProvider", [](ProviderScope& scope) {
        return std::make_unique<GoogleAuthController>(scope.watch(googleSignInServiceProvider),
                                                      scope.watch(cachedGoogleProfileProvider));
    }};

GoogleAuthController::GoogleAuthController(GoogleSignInService& service, CachedGoogleProfileController& profile)
    : StateNotifier(GoogleAuthState::signedOut()), service_(service), profile_(profile) {
    startTask(restoreLink());
}

QCoro::Task<> GoogleAuthController::restoreLink() {
    co_await guarded(this, findAccount(this, false));
}

QCoro::Task<> GoogleAuthController::link() {
    setState(GoogleAuthState::linkInProgress());
    co_await guarded(this, findAccount(this, true));
}

QCoro::Task<bool> GoogleAuthController::unlink() {
    setState(GoogleAuthState::linkInProgress());
    // Lives in this frame, which outlasts the step awaited below.
    bool revoked = true;
    co_await guarded(this, forgetAccount(this, revoked));
    co_return revoked;
}

QCoro::Task<> GoogleAuthController::findAccount(QPointer<GoogleAuthController> self, bool interactive) {
    // Not a conditional expression: GCC 12 mishandles co_await inside one.
    std::optional<GoogleAccountInfo> account;
    if (interactive) {
        account = co_await self->service_.signIn();
    } else {
        account = co_await self->service_.currentAccount();
    }
    if (!self) {
        co_return;
    }
    if (!account) {
        self->setState(GoogleAuthState::signedOut());
        co_return;
    }
    self->setState(GoogleAuthState::linked(*account));
    co_await self->profile_.updateFromAccount(*account);
}

QCoro::Task<> GoogleAuthController::forgetAccount(QPointer<GoogleAuthController> self, bool& revoked) {
    revoked = co_await self->service_.disconnect();
    if (!self) {
        co_return;
    }
    co_await self->profile_.clearProfile();
    if (self) {
        self->setState(GoogleAuthState::signedOut());
    }
}
