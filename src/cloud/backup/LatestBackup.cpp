/*
 * Reduces the controller's status to the front of its recent backups and publishes that again only
 * when it differs, so other status changes do not wake listeners.
 */
#include "cloud/backup/LatestBackup.h"

#include "cloud/backup/BackupController.h"
#include "platform/core/ProviderScope.h"

namespace {

std::optional<BackupDescriptor> newestOf(const BackupStatus& status) {
    if (status.recentBackups.empty()) {
        return std::nullopt;
    }
    // Relies on the list being ordered newest first.
    return status.recentBackups.front();
}

}  // namespace

const Provider<LatestBackupNotifier> latestBackupProvider{
    "latestBackupProvider",
    [](ProviderScope& scope) { return std::make_unique<LatestBackupNotifier>(scope.watch(backupControllerProvider)); }};

LatestBackupNotifier::LatestBackupNotifier(BackupController& controller)
    : StateNotifier(newestOf(controller.state())) {
    // Passing this as context ends the connection with the notifier.
    connect(&controller, &ChangeNotifier::changed, this, [this, &controller] {
        std::optional<BackupDescriptor> newest = newestOf(controller.state());
        if (newest != state()) {
            setState(std::move(newest));
        }
    });
}
