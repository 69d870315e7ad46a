#pragma once

#include <QString>

#include <optional>

// The image upload as the Drive backup card sees it.
struct ImageSyncState {
    // Rows without a Drive copy, as the last upload counted them.
    int pendingCount = 0;
    bool isSyncing = false;
    std::optional<QString> lastError;

    bool operator==(const ImageSyncState&) const = default;
};
