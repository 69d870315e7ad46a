#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// Whether Google Drive is linked and usable, as the last check found it.
struct DriveHealthStatus {
    bool isLinked = false;
    bool isReachable = false;
    bool hasAppFolders = false;
    std::optional<QString> lastError;
    std::optional<QDateTime> lastCheckedAt;

    bool operator==(const DriveHealthStatus&) const = default;
    QString toString() const;
};
