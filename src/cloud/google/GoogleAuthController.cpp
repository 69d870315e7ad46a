/*
 * Turns the sign-in service's answers into the link state that the interface follows. restoreLink,
 * link and unlink each take an Operation, start a step (findAccount or forgetAccount) and await it
 * in guarded, which turns a failure into the error state. After a wait the step asks
 * operation.current() and stops on null. The steps are static and hold the Operation by value, so
 * they can end quietly after the controller is gone.
 */
#include "cloud/google/GoogleAuthController.h"

#include "cloud/google/CachedGoogleProfileController.h"
#include "cloud/google/GoogleSignInService.h"
#include "cloud/google/SignInFailure.h"
#include "platform/TaskRunner.h"
#include "platform/core/ExceptionMessage.h"
#include "platform/core/ProviderScope.h"

#include <QPointer>

namespace {

// Rethrows to sort by type: a SignInFailure brings its text in both languages, while other
// failures get a general message and no Malay words.
GoogleAuthState failedState(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const SignInFailure& own) {
        return GoogleAuthState::error(own.text(), own.malay());
    } catch (...) {
        return GoogleAuthState::error(exceptionMessage(failure));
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
    // Takes operation number 1. A link() started while the restore still waits takes number 2, and
    // the restore's late answer is then dropped.
    startTask(restoreLink());
}

// Raising the counter is what replaces the operation before: its number no longer matches.
GoogleAuthController::Operation::Operation(GoogleAuthController* controller)
    : controller_(controller), number_(++controller->operations_) {}

GoogleAuthController* GoogleAuthController::Operation::current() const {
    return controller_ && controller_->operations_ == number_ ? controller_.data() : nullptr;
}

QCoro::Task<> GoogleAuthController::restoreLink() {
    const Operation operation(this);
    // A QCoro task starts when called and keeps its exception until awaited, so a failure in the
    // step's first part still surfaces inside guarded's try.
    QCoro::Task<> step = findAccount(operation, false);
    co_await guarded(operation, std::move(step));
}

QCoro::Task<> GoogleAuthController::link() {
    const Operation operation(this);
    setState(GoogleAuthState::linkInProgress());
    QCoro::Task<> step = findAccount(operation, true);
    co_await guarded(operation, std::move(step));
}

QCoro::Task<bool> GoogleAuthController::unlink() {
    const Operation operation(this);
    setState(GoogleAuthState::linkInProgress());
    // Lives in this frame, which outlasts the step awaited below.
    bool revoked = true;
    QCoro::Task<> step = forgetAccount(operation, revoked);
    co_await guarded(operation, std::move(step));
    // Still true when disconnect() threw: the failure then belongs to the error state, and the
    // unlink flow adds no message about an unconfirmed revocation.
    co_return revoked;
}

QCoro::Task<> GoogleAuthController::guarded(Operation operation, QCoro::Task<> step) {
    try {
        co_await std::move(step);
    } catch (...) {
        // A failure of a replaced operation is swallowed, so it cannot overwrite the newer one's
        // state.
        if (GoogleAuthController* self = operation.current()) {
            self->setState(failedState(std::current_exception()));
        }
    }
}

QCoro::Task<> GoogleAuthController::findAccount(Operation operation, bool interactive) {
    GoogleSignInService& service = operation.current()->service_;
    // Not a conditional expression: GCC 12 mishandles co_await inside one.
    std::optional<GoogleAccountInfo> account;
    if (interactive) {
        account = co_await service.signIn();
    } else {
        account = co_await service.currentAccount();
    }
    GoogleAuthController* self = operation.current();
    if (!self) {
        co_return;
    }
    // No account means a declined or cancelled sign-in, or nothing to restore; neither is an
    // error.
    if (!account) {
        self->setState(GoogleAuthState::signedOut());
        co_return;
    }
    // Shown before the profile is stored, so the interface need not wait for that. If storing
    // throws, guarded still changes the state to error.
    self->setState(GoogleAuthState::linked(*account));
    co_await self->profile_.updateFromAccount(*account);
}

QCoro::Task<> GoogleAuthController::forgetAccount(Operation operation, bool& revoked) {
    GoogleAuthController* self = operation.current();
    revoked = co_await self->service_.disconnect();
    // A newer call took over during the wait, so the cached profile is left to it.
    if (!(self = operation.current())) {
        co_return;
    }
    // Cleared before signed out is announced, so listeners reacting to that state do not find the
    // old profile.
    co_await self->profile_.clearProfile();
    if ((self = operation.current())) {
        self->setState(GoogleAuthState::signedOut());
    }
}
