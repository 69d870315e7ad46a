#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// An OpenID ID token of the signed-in account and the claims the program reads from it. It proves
// the account to the product web service, which checks its signature; we only read it.
struct GoogleIdToken {
    QString text;
    // The account's stable identifier ("sub").
    QString subject;
    // Empty when the token carries no e-mail.
    QString email;
    QDateTime expiresAt;
};

// None unless the text is a JWT whose payload names a subject, an expiry and this client among its
// audience. The signature is not checked: the token came straight from Google's token endpoint.
std::optional<GoogleIdToken> readGoogleIdToken(const QString& text, const QString& clientId);
