#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// The tokens one answer of Google's token endpoint hands out.
struct GoogleTokenGrant {
    QString accessToken;
    QDateTime expiresAt;
    std::optional<QString> refreshToken;
    std::optional<QString> idToken;
    // The scopes the access token carries, as full names; empty when the answer did not list them.
    QStringList scopes;
};
