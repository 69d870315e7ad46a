#include "cloud/backup/FirstBackupLook.h"

#include "cloud/backup/BackupController.h"
#include "cloud/google/DesktopGoogleSignIn.h"
#include "cloud/google/GoogleAuthController.h"
#include "platform/TaskRunner.h"
#include "platform/core/ProviderScope.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// Not while a sign-in waits for the user in the browser: the look's own would take its place.
bool wantsFirstLook(ProviderScope& scope) {
    const BackupStatus& status = scope.read(backupControllerProvider).state();
    return scope.read(googleAuthProvider).state().isLinked() && status.recentBackups.empty() &&
           !status.backupInProgress && !status.lastError && !status.hasAttemptedInitialDiscovery &&
           !desktopGoogleSignIn().browserWait().isWaiting();
}

}  // namespace

void lookForBackupsWhenLinked(ProviderScope& scope, QWidget* screen) {
    const auto consider = [&scope, screen](auto&) {
        if (!wantsFirstLook(scope)) {
            return;
        }
        QTimer::singleShot(0, screen, [&scope] {
            // Both providers speak at once, and keep speaking while the look waits for Drive access:
            // the controller takes one look at a time.
            if (wantsFirstLook(scope)) {
                startTask(scope.read(backupControllerProvider).takeFirstLook());
            }
        });
    };
    scope.listen(googleAuthProvider, screen, std::function<void(GoogleAuthController&)>(consider));
    scope.listen(backupControllerProvider, screen, std::function<void(BackupController&)>(consider));
}
