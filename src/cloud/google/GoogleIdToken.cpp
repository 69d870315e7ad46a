/*
 * Takes the claims out of a JWT: it splits the text at the dots, decodes the middle part and
 * checks subject, expiry and audience. Whatever does not fit gives none, not an exception.
 */
#include "cloud/google/GoogleIdToken.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

// A JWT may name its audience as one text or as a list. Any other type reads as empty text, which
// cannot match because the caller has turned away an empty client identifier.
bool namesAudience(const QJsonValue& audience, const QString& clientId) {
    if (audience.isArray()) {
        return audience.toArray().contains(clientId);
    }
    return audience.toString() == clientId;
}

}  // namespace

std::optional<GoogleIdToken> readGoogleIdToken(const QString& text, const QString& clientId) {
    const QStringList parts = text.split(u'.');
    if (parts.size() != 3 || clientId.isEmpty()) {
        return std::nullopt;
    }
    // JWT parts are base64url without padding. Without the abort flag Qt would skip bad characters
    // and decode a damaged token to something else.
    const auto decoded = QByteArray::fromBase64Encoding(parts[1].toLatin1(), QByteArray::Base64UrlEncoding |
                                                                               QByteArray::OmitTrailingEquals |
                                                                               QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        return std::nullopt;
    }
    const QJsonObject claims = QJsonDocument::fromJson(*decoded).object();
    const QString subject = claims.value(QLatin1String("sub")).toString();
    // A missing expiry reads as 0 and is refused below. One in the past passes; expiresAt leaves
    // that judgement to the caller.
    const qint64 expiry = claims.value(QLatin1String("exp")).toInteger(0);
    if (subject.isEmpty() || expiry <= 0 || !namesAudience(claims.value(QLatin1String("aud")), clientId)) {
        return std::nullopt;
    }
    return GoogleIdToken{text, subject, claims.value(QLatin1String("email")).toString(),
                         QDateTime::fromSecsSinceEpoch(expiry)};
}
