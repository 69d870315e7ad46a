#pragma once

#include <QString>

#include <optional>

// The linked Google account as the sign-in reports it.
struct GoogleAccountInfo {
    QString email;
    std::optional<QString> displayName;
    std::optional<QString> photoUrl;

    bool operator==(const GoogleAccountInfo&) const = default;
    // "GoogleAccountInfo(email: …, displayName: …, photoUrl: …)", an absent field as "null".
    QString toString() const;
};
