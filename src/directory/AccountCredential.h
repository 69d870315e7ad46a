#pragma once

#include "platform/HttpMessage.h"

#include <QString>

#include <optional>

// Who the shop's calls to the product web service come from: the linked Google account and the
// OpenID ID token that proves it, plus this installation's identifier.
struct AccountCredential {
    QString googleUserId;
    // Trimmed and in lower case.
    QString googleEmail;
    QString token;
    // Never empty when present.
    std::optional<QString> appInstallId;

    // The first three are all there; only then may a call go out.
    bool isComplete() const;
    bool operator==(const AccountCredential&) const = default;
};

// Name/value pairs in the order they are sent.
using ServiceFields = HttpQuery;

// The key under which the token travels in bodies and forms.
inline const QString tokenFieldKey = QStringLiteral("id_token");

// The identity fields of a credentialed call, in the order they are sent; "app_install_id" only
// when the installation has one.
ServiceFields credentialFields(const AccountCredential& credential);
