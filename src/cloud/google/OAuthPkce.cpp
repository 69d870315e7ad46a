/*
 * Makes the random verifier and state for one sign-in and derives the challenge from the
 * verifier's encoded text, not from its raw bytes.
 */
#include "cloud/google/OAuthPkce.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace {

constexpr auto base64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray randomText(int bytes) {
    QByteArray random(bytes, Qt::Uninitialized);
    // Writes whole 32-bit words, so bytes must be a multiple of 4; 32 bytes become 43 characters,
    // 16 become 22.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(random.data()), bytes / 4);
    return random.toBase64(base64Url);
}

}  // namespace

OAuthPkce OAuthPkce::generate() {
    OAuthPkce pkce;
    pkce.verifier = randomText(32);
    pkce.challenge = challengeOf(pkce.verifier);
    pkce.state = randomText(16);
    return pkce;
}

QByteArray OAuthPkce::challengeOf(const QByteArray& verifier) {
    return QCryptographicHash::hash(verifier, QCryptographicHash::Sha256).toBase64(base64Url);
}
