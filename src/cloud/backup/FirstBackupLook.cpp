#include "cloud/backup/FirstBackupLook.h"

#include "cloud/backup/BackupController.h"
#include "cloud/google/GoogleAuthController.h"
#include "platform/TaskRunner.h"
#include "platform/core/ProviderScope.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

bool wantsFirstLook(ProviderScope& scope) {
    const BackupStatus& status = scope.read(backupControllerProvider).state();
    return scope.read(googleAuthProvider).state().isLinked() && status.recentBackups.empty() &&
           !status.backupInProgress && !status.lastError && !status.hasAttemptedInitialDiscovery;
}

}  // namespace

void lookForBackupsWhenLinked(ProviderScope& scope, QWidget* screen) {
    const auto consider = [&scope, screen](auto&) {
        if (!wantsFirstLook(scope)) {
            return;
        }
        QTimer::singleShot(0, screen, [&scope] {
            // Several changes in one turn schedule several looks; only the first still finds nothing known.
            if (wantsFirstLook(scope)) {
                startTask(scope.read(backupControllerProvider).refreshBackups());
            }
        });
    };
    scope.listen(googleAuthProvider, screen, std::function<void(GoogleAuthController&)>(consider));
    scope.listen(backupControllerProvider, screen, std::function<void(BackupController&)>(consider));
}
