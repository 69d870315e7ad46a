#pragma once

#include "cloud/backup/BackupDescriptor.h"
#include "platform/core/Provider.h"
#include "platform/core/StateNotifier.h"

#include <optional>

class BackupController;

// The newest backup of the backup status, none while the list is empty; follows the controller.
class LatestBackupNotifier : public StateNotifier<std::optional<BackupDescriptor>> {
public:
    explicit LatestBackupNotifier(BackupController& controller);
};

extern const Provider<LatestBackupNotifier> latestBackupProvider;
