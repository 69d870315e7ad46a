#pragma once

#include <QByteArray>

// The proof key of one authorisation (RFC 7636, method S256) and its state value: both fresh random
// texts from the system's secure generator, in base64url without padding.
struct OAuthPkce {
    QByteArray verifier;
    QByteArray challenge;  // base64url(SHA-256(verifier))
    QByteArray state;

    static OAuthPkce generate();
    static QByteArray challengeOf(const QByteArray& verifier);
};
