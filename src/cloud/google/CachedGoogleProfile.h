#pragma once

#include <QString>

#include <optional>

// The last known profile of the linked Google account, kept in the preferences so the program can
// name the user while no account is linked or Google cannot be reached.
struct CachedGoogleProfile {
    std::optional<QString> email;
    std::optional<QString> displayName;
    std::optional<QString> photoUrl;
    std::optional<QString> avatarFilePath;

    bool operator==(const CachedGoogleProfile&) const = default;
};
