/*
 * Finds out whether Drive can be used and publishes the answer as observable state. A change in
 * the account link leads to recheck, which shows loading and starts a numbered check; only a
 * linked account leads on to checkDriveHealth and its requests.
 */
#include "cloud/drive/DriveHealth.h"

#include "cloud/drive/DriveStorageService.h"
#include "cloud/google/GoogleAuthController.h"
#include "cloud/google/GoogleSignInService.h"
#include "platform/TaskRunner.h"
#include "platform/core/Clock.h"
#include "platform/core/PrefixedErrors.h"
#include "platform/core/ProviderScope.h"

#include <QPointer>

namespace {

DriveHealthStatus unlinked(const QString& reason) { return {false, false, false, reason, appClock().now()}; }

}  // namespace

QCoro::Task<DriveHealthStatus> checkDriveHealth(DriveStorageService& storage) {
    try {
        const std::optional<HttpHeaders> headers = co_await storage.signIn().authHeaders();
        if (!headers) {
            co_return DriveHealthStatus{};
        }
        // Resolving the folders is itself the test: it raises when Drive cannot be reached or
        // refuses.
        co_await storage.resolveFolders();
        co_return DriveHealthStatus{true, true, true, std::nullopt, appClock().now()};
    } catch (const BadStateError& error) {
        // The account's headers went away between the first step and the requests.
        co_return unlinked(error.text());
    } catch (const std::exception& error) {
        // Headers were obtained, so the first flag stays true; only what depends on the folders is
        // reported as failed.
        co_return DriveHealthStatus{true, false, false, QString::fromUtf8(error.what()), appClock().now()};
    }
}

const Provider<DriveHealthNotifier> driveHealthProvider{"driveHealthProvider", [](ProviderScope& scope) {
                                                            return std::make_unique<DriveHealthNotifier>(
                                                                scope.watch(googleAuthProvider), scope);
                                                        }};

DriveHealthNotifier::DriveHealthNotifier(GoogleAuthController& auth, ProviderScope& scope)
    : StateNotifier(AsyncValue<DriveHealthStatus>::loading()), auth_(auth), scope_(scope) {
    connect(&auth, &ChangeNotifier::changed, this, &DriveHealthNotifier::recheck);
    recheck();
}

void DriveHealthNotifier::recheck() {
    setState(AsyncValue<DriveHealthStatus>::loading());
    // The link state is handed over as it is now, and the raised number makes earlier checks
    // outdated.
    startTask(check(auth_.state(), ++generation_));
}

QCoro::Task<> DriveHealthNotifier::check(GoogleAuthState link, int generation) {
    // The notifier may be destroyed during the await, so the pointer is tested before any member
    // is used again.
    QPointer self(this);
    DriveHealthStatus status;
    switch (link.kind()) {
    case GoogleAuthState::Kind::linked:
        status = co_await checkDriveHealth(scope_.read(driveStorageServiceProvider));
        break;
    case GoogleAuthState::Kind::error:
        status = unlinked(link.message());
        break;
    default:
        status = unlinked(QStringLiteral("Google account not linked"));
    }
    // If check 1 is still waiting when a change starts check 2, generation_ is 2 and the answer of
    // check 1 is dropped.
    if (self && generation == self->generation_) {
        self->setState(AsyncValue<DriveHealthStatus>::data(status));
    }
}
